/*
 * Pushes a Rigidbody's fields into its Bullet body and keeps the applied values in the BodyRecord,
 * so that unchanged fields cost only a comparison. Apply goes field by field and hands mass and
 * swept collision on to ApplyMass and ApplyContinuous. It does not compare the kinematic state, so
 * a change of kind has to go through ApplyKind, which sets the mass as well.
 */
#include "platform/physics/BodySettings.h"

#include <cmath>

#include <LinearMath/btTransformUtil.h>
#include <string>

#include "platform/device/Log.h"
#include "platform/physics/PhysicsPose.h"
#include "platform/physics/Rigidbody.h"

namespace tps {
namespace {

// A dynamic body of no mass would not move; it gets a gram instead.
constexpr float kMinMass = 1e-3f;

// Per-second damping as the fraction Bullet takes off each second.
btScalar Damping(float perSecond) {
  // Bullet scales velocity by (1 - damping)^dt, so this gives a decay of e^(-drag * dt) whatever
  // the step length. A drag of 2 becomes about 0.865, which leaves 13.5% of the speed after one
  // second.
  return perSecond > 0 ? btScalar(1) - std::exp(-perSecond) : btScalar(0);
}

}  // namespace

void BodySettings::ApplyMass(BodyRecord& b) {
  btRigidBody& body = *b.body;
  if (b.kinematic) {
    body.setMassProps(0, btVector3(0, 0, 0));
  } else {
    float mass = b.rigidbody->mass;
    // The negated test also catches a NaN mass, which `mass < kMinMass` would let through.
    if (!(mass >= kMinMass)) {
      if (!b.warnedMass)
        Log::Warning("physics: " + b.rigidbody->Describe() + " has mass " + std::to_string(mass) +
                     "; a moving body needs a mass above 0 (it is given " + std::to_string(kMinMass) +
                     " kg)");
      b.warnedMass = true;
      mass = kMinMass;
    }
    btVector3 inertia(0, 0, 0);
    btCollisionShape* shape = body.getCollisionShape();
    // A solid ball has an inertia of 2/5 m r², which is 0.1 m at r = 0.5. Zero inertia would make
    // Bullet treat the body as unable to turn.
    if (shape == b.empty.get()) {
      inertia.setValue(0.1f * mass, 0.1f * mass, 0.1f * mass);  // a half-metre ball
    } else {
      shape->calculateLocalInertia(mass, inertia);
    }
    body.setMassProps(mass, inertia);
  }
  body.updateInertiaTensor();
  // Bullet marks massless bodies static; ours are kinematic or dynamic, never static.
  body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
  // Keeps the field as it was set, not the raised mass: a mass of 0 gives the body 0.001 but is
  // stored as 0, so Apply sees no change next time.
  b.mass = b.rigidbody->mass;
}

void BodySettings::ApplyKind(BodyRecord& b) {
  btRigidBody& body = *b.body;
  // Comes first because it rewrites the collision flags read just below.
  ApplyMass(b);
  int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (b.kinematic) {
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(DISABLE_DEACTIVATION);
    b.awakeSteps = 0;
  } else {
    body.setCollisionFlags(flags);
    // Forced because setActivationState refuses to leave DISABLE_DEACTIVATION, the state a
    // formerly kinematic body is in.
    body.forceActivationState(ACTIVE_TAG);
    body.setDeactivationTime(0);
    b.awakeSteps = -1;  // the world's step counts out its waking time
  }
}

void BodySettings::ApplyContinuous(BodyRecord& b) {
  btRigidBody& body = *b.body;
  b.continuous = b.rigidbody->continuousCollision;
  btVector3 center;
  // Stays 0 when the body is not continuous or has no shape of its own; Bullet takes a zero
  // threshold as no sweeping.
  btScalar radius = 0;
  if (b.continuous && body.getCollisionShape() != b.empty.get())
    body.getCollisionShape()->getBoundingSphere(center, radius);
  // Steps that move the body further than half its size are swept with a sphere of that size.
  body.setCcdMotionThreshold(radius * btScalar(0.5));
  body.setCcdSweptSphereRadius(radius * btScalar(0.5));
}

void BodySettings::CatchUpParked(BodyRecord& b) {
  if (!b.parkedMoveKept) return;
  b.parkedMoveKept = false;
  btRigidBody& body = *b.body;
  btVector3 linear, angular;
  // Divides by parkedSeconds, which must not be zero while a move is kept.
  btTransformUtil::calculateVelocity(b.parkedFrom, b.parkedTo, b.parkedSeconds, linear, angular);
  body.setLinearVelocity(linear);
  body.setAngularVelocity(angular);
  body.setInterpolationLinearVelocity(linear);
  body.setInterpolationAngularVelocity(angular);
  // Bullet measures a kinematic body's next move from this transform, so it must start at the last
  // parked pose.
  body.setInterpolationWorldTransform(b.parkedTo);
}

void BodySettings::Apply(BodyRecord& b, const glm::vec3& worldGravity, bool force) {
  const Rigidbody& r = *b.rigidbody;
  btRigidBody& body = *b.body;
  if (force || r.drag != b.drag || r.angularDrag != b.angularDrag) {
    body.setDamping(Damping(r.drag), Damping(r.angularDrag));
    b.drag = r.drag;
    b.angularDrag = r.angularDrag;
  }
  if (force || r.mass != b.mass) ApplyMass(b);
  glm::vec3 gravity = r.useGravity ? worldGravity : glm::vec3(0.f);
  if (force || gravity != b.gravity) {
    // With the flag set, Bullet's world does not overwrite this body's gravity with its own.
    int flags = body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    body.setFlags(r.useGravity ? flags : flags | BT_DISABLE_WORLD_GRAVITY);
    body.setGravity(ToBt(gravity));
    b.gravity = gravity;
  }
  glm::vec3 linear(r.freezePositionX ? 0.f : 1.f, r.freezePositionY ? 0.f : 1.f,
                   r.freezePositionZ ? 0.f : 1.f);
  if (force || linear != b.linearFactor) {
    body.setLinearFactor(ToBt(linear));
    b.linearFactor = linear;
  }
  glm::vec3 angular(r.freezeRotationX ? 0.f : 1.f, r.freezeRotationY ? 0.f : 1.f,
                    r.freezeRotationZ ? 0.f : 1.f);
  if (force || angular != b.angularFactor) {
    body.setAngularFactor(ToBt(angular));
    b.angularFactor = angular;
  }
  if (force || r.continuousCollision != b.continuous) ApplyContinuous(b);
}

}  // namespace tps
