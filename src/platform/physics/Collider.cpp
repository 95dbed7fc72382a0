/*
 * Ties a collider's stay in the physics world to its enabled state. Enabling adds it if a world is
 * current, while disabling and destruction remove it, with `record_` telling whether there is
 * anything to remove.
 */
#include "platform/physics/Collider.h"

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT_ABSTRACT(Collider, Component) {
  type.Field("isTrigger", &Collider::isTrigger);
  type.Field("center", &Collider::center);
}

Collider::~Collider() {
  if (record_) PhysicsWorld::Running()->RemoveCollider(*this, true);
}

Rigidbody* Collider::attachedRigidbody() const {
  return gameObject().GetComponentInParent<Rigidbody>();
}

void Collider::OnEnable() {
  if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->AddCollider(*this);
}

void Collider::OnDisable() {
  if (record_) PhysicsWorld::Running()->RemoveCollider(*this);
}

}  // namespace tps
