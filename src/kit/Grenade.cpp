/*
 * Each fixed step moves the grenade, unless a Rigidbody does or it has already landed, and then
 * advances the fuse; when that runs out, Explode deals the blast, spawns the effect and destroys
 * the object. Landing ends only the flight, while the fuse goes on counting.
 */
#include "kit/Grenade.h"

#include <glm/geometric.hpp>

#include "kit/Explosion.h"
#include "kit/ShotResolver.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {

TPS_REFLECT(Grenade, Behaviour) {
  type.Field("fuseTime", &Grenade::fuseTime);
  type.Field("radius", &Grenade::radius);
  type.Field("damage", &Grenade::damage);
  type.Field("force", &Grenade::force);
  type.Field("explosionEffect", &Grenade::explosionEffect);
  type.Field("shootByID", &Grenade::shootByID);
  type.Field("shooterID", &Grenade::shooterID);
  type.Field("thrower", &Grenade::thrower);
  type.Field("velocity", &Grenade::velocity);
  type.Field("layerMask", &Grenade::layerMask);
  type.Property("fuseLeft", &Grenade::fuseLeft);
  type.Property("exploded", &Grenade::exploded);
  type.Operation("Explode", &Grenade::Explode);
}

void Grenade::FixedUpdate() {
  if (exploded_) return;
  float dt = Time::deltaTime();
  if (!resting_ && !gameObject().GetComponent<Rigidbody>()) {
    // The exact step of a fall under gravity, so the flight keeps to the arc it was thrown along
    // whatever the step's length.
    const glm::vec3 gravity = Physics::gravity();
    const glm::vec3 from = transform().Position();
    // With gravity -10 and steps of 0.1 from rest, the drops are 0.05 and 0.15: together 0.2, just
    // what one step of 0.2 gives.
    const glm::vec3 step = velocity * dt + 0.5f * gravity * dt * dt;
    velocity += gravity * dt;
    const float length = glm::length(step);
    if (length > 1e-6f) {
      QueryFilter filter;
      filter.layerMask = static_cast<uint32_t>(layerMask);
      filter.ignoreObject = thrower.Get();
      RaycastHit contact;
      // The cast covers the whole step, so a fast grenade cannot pass through a thin wall between
      // two positions. The thrower is ignored, as the flight may begin inside its colliders.
      if (ShotResolver::Raycast(from, step / length, length, filter, contact)) {
        // It lands and lies there until the fuse runs out.
        transform().SetPosition(contact.point + contact.normal * 0.05f);
        velocity = glm::vec3(0.f);
        resting_ = true;
      } else {
        transform().SetPosition(from + step);
      }
    }
  }
  elapsed_ += dt;
  // The tolerance keeps a sum that rounding left a hair short from delaying the blast by a whole
  // step.
  if (elapsed_ + 1e-6f >= fuseTime) Explode();
}

void Grenade::Explode() {
  if (exploded_) return;
  // Set before the blast, so a further call to Explode while damage is being dealt returns at
  // once.
  exploded_ = true;
  Blast blast;
  blast.center = transform().Position();
  blast.radius = radius;
  blast.damage = damage;
  blast.force = force;
  blast.sender = thrower;
  blast.shootByID = shootByID;
  blast.shooterID = shooterID;
  Explosion::Detonate(blast);
  if (GameObject* effect = explosionEffect.Get())
    World::Current().Instantiate(*effect, blast.center, glm::quat(1.f, 0.f, 0.f, 0.f));
  World::Current().Destroy(&gameObject());
}

}  // namespace tps
