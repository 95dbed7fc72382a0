/*
 * Ties a joint's stay in the physics world to its enabled state: enabling adds it if a world is
 * current, disabling and destruction remove it while `record_` is set. JointSet::Sync forms the
 * Bullet constraint itself.
 */
#include "platform/physics/Joint.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT_ABSTRACT(Joint, Component) {
  type.Field("connectedBody", &Joint::connectedBody);
  type.Field("anchor", &Joint::anchor);
  type.Field("axis", &Joint::axis);
  type.Field("enableCollision", &Joint::enableCollision);
}

Joint::~Joint() {
  if (record_) PhysicsWorld::Running()->RemoveJoint(*this);
}

void Joint::OnEnable() {
  if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->AddJoint(*this);
}

void Joint::OnDisable() {
  if (record_) PhysicsWorld::Running()->RemoveJoint(*this);
}

}  // namespace tps
