/*
 * Passes a component's motion calls on to its Bullet body. A non-null record_ means the physics
 * holds the body: OnEnable offers it to the current world, and OnDisable or the destructor takes
 * it out. Without a record, velocities are kept in the component, while forces, impulses and
 * torques are dropped. With one, the velocity setters and force methods skip kinematic bodies and
 * wake dynamic ones.
 */
#include "platform/physics/Rigidbody.h"

#include <glm/geometric.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/BodySettings.h"
#include "platform/physics/PhysicsPose.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(Rigidbody, Component) {
  type.Field("mass", &Rigidbody::mass);
  type.Field("drag", &Rigidbody::drag);
  type.Field("angularDrag", &Rigidbody::angularDrag);
  type.Field("useGravity", &Rigidbody::useGravity);
  type.Field("freezePositionX", &Rigidbody::freezePositionX);
  type.Field("freezePositionY", &Rigidbody::freezePositionY);
  type.Field("freezePositionZ", &Rigidbody::freezePositionZ);
  type.Field("freezeRotationX", &Rigidbody::freezeRotationX);
  type.Field("freezeRotationY", &Rigidbody::freezeRotationY);
  type.Field("freezeRotationZ", &Rigidbody::freezeRotationZ);
  type.Field("continuousCollision", &Rigidbody::continuousCollision);
  // Registered with its setter, so a write through reflection also reaches a live body.
  type.Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetKinematic);
  type.Property("velocity", &Rigidbody::velocity, &Rigidbody::SetVelocity);
  type.Property("angularVelocity", &Rigidbody::angularVelocity, &Rigidbody::SetAngularVelocity);
  type.Property("isSleeping", &Rigidbody::IsSleeping);
  type.Operation("AddForce", &Rigidbody::AddForce);
  type.Operation("AddImpulse", &Rigidbody::AddImpulse);
  type.Operation("AddTorque", &Rigidbody::AddTorque);
  type.Operation("AddExplosionForce", &Rigidbody::AddExplosionForce);
  type.Operation("Sleep", &Rigidbody::Sleep);
  type.Operation("WakeUp", &Rigidbody::WakeUp);
}

Rigidbody::~Rigidbody() {
  if (record_) PhysicsWorld::Running()->RemoveBody(*this, true);
}

void Rigidbody::OnEnable() {
  if (PhysicsWorld* physics = PhysicsWorld::Current()) physics->AddBody(*this);
}

void Rigidbody::OnDisable() {
  // Running, not Current as in OnEnable: the body must leave the physics that holds it even when
  // another world has become current.
  if (record_) PhysicsWorld::Running()->RemoveBody(*this);
}

void Rigidbody::SetKinematic(bool kinematic) {
  // The flag is stored with or without a record, because isKinematic and the guards in the methods
  // below read it.
  kinematic_ = kinematic;
  if (record_) PhysicsWorld::Running()->SetKinematic(*record_, kinematic);
}

glm::vec3 Rigidbody::velocity() const {
  if (!record_) return velocity_;
  // A parked body is out of Bullet's world, so its record is caught up before its velocity is
  // read.
  BodySettings::CatchUpParked(*record_);
  return ToGlm(record_->body->getLinearVelocity());
}

void Rigidbody::SetVelocity(glm::vec3 velocity) {
  if (!record_) {
    velocity_ = velocity;
    return;
  }
  if (kinematic_) return;
  record_->body->setLinearVelocity(ToBt(velocity));
  // Setting a velocity does not wake a Bullet body, and a sleeping one would stay where it is.
  record_->body->activate(true);
}

glm::vec3 Rigidbody::angularVelocity() const {
  if (!record_) return angularVelocity_;
  BodySettings::CatchUpParked(*record_);
  return ToGlm(record_->body->getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(glm::vec3 velocity) {
  if (!record_) {
    angularVelocity_ = velocity;
    return;
  }
  if (kinematic_) return;
  record_->body->setAngularVelocity(ToBt(velocity));
  record_->body->activate(true);
}

glm::vec3 Rigidbody::position() const {
  // Bullet's transform sits at the centre of mass, which is what the offsets in the AtPosition
  // methods are measured from.
  return record_ ? ToGlm(record_->body->getWorldTransform().getOrigin()) : transform().Position();
}

void Rigidbody::AddForce(glm::vec3 force) {
  if (!record_ || kinematic_) return;
  record_->body->applyCentralForce(ToBt(force));
  record_->body->activate(true);
}

void Rigidbody::AddImpulse(glm::vec3 impulse) {
  if (!record_ || kinematic_) return;
  record_->body->applyCentralImpulse(ToBt(impulse));
  record_->body->activate(true);
}

void Rigidbody::AddForceAtPosition(glm::vec3 force, glm::vec3 worldPoint) {
  if (!record_ || kinematic_) return;
  // Bullet wants the lever arm from the centre of mass, not a world point: for a body at (2, 0,
  // 0), the point (2, 1, 0) becomes (0, 1, 0).
  record_->body->applyForce(ToBt(force), ToBt(worldPoint - position()));
  record_->body->activate(true);
}

void Rigidbody::AddImpulseAtPosition(glm::vec3 impulse, glm::vec3 worldPoint) {
  if (!record_ || kinematic_) return;
  record_->body->applyImpulse(ToBt(impulse), ToBt(worldPoint - position()));
  record_->body->activate(true);
}

void Rigidbody::AddTorque(glm::vec3 torque) {
  if (!record_ || kinematic_) return;
  record_->body->applyTorque(ToBt(torque));
  record_->body->activate(true);
}

void Rigidbody::AddExplosionForce(float force, glm::vec3 center, float radius, float upwardsModifier) {
  if (!record_ || kinematic_) return;
  glm::vec3 at = position();
  float distance = glm::length(at - center);
  // A radius of zero or less means no limit: nothing is cut off and the full force applies at any
  // distance.
  if (radius > 0 && distance > radius) return;
  // With force 50 and radius 10, a body 4 metres away gets a falloff of 0.6 and so an impulse of
  // 30.
  float falloff = radius > 0 ? 1.f - distance / radius : 1.f;
  // The lowered centre changes only the direction; the falloff uses the real one. For a blast at
  // the origin, a body at (3, 0, 0) and a modifier of 4, away is (3, 4, 0) and the push points
  // along (0.6, 0.8, 0).
  glm::vec3 away = at - (center - glm::vec3(0.f, upwardsModifier, 0.f));
  // A body right at the lowered centre has no direction to normalize, so it is thrown straight up.
  glm::vec3 direction = glm::length(away) > 1e-6f ? glm::normalize(away) : glm::vec3(0.f, 1.f, 0.f);
  AddImpulse(direction * (force * falloff));
}

void Rigidbody::Sleep() {
  if (!record_ || kinematic_) return;
  // Velocities are cleared first, or the body would resume its old motion when something wakes it.
  record_->body->setLinearVelocity(btVector3(0, 0, 0));
  record_->body->setAngularVelocity(btVector3(0, 0, 0));
  record_->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (record_) record_->body->activate(true);
}

bool Rigidbody::IsSleeping() const {
  return record_ && record_->body->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace tps
