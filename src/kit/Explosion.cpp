/*
 * Detonate first gathers the characters in reach and pushes the bodies, then deals the damage in a
 * second pass, so no blow lands while colliders are still being walked. The component is a thin
 * wrapper: Start calls Explode, which fills a Blast from the fields and keeps the number of
 * characters damaged.
 */
#include "kit/Explosion.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "kit/Health.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(Explosion, Behaviour) {
  type.Field("radius", &Explosion::radius);
  type.Field("damage", &Explosion::damage);
  type.Field("force", &Explosion::force);
  type.Field("shootByID", &Explosion::shootByID);
  type.Field("shooterID", &Explosion::shooterID);
  type.Field("lifetime", &Explosion::lifetime);
  type.Property("damaged", &Explosion::damaged);
  type.Operation("Explode", &Explosion::Explode);
}

int Explosion::DamageAt(const Blast& blast, float distance) {
  if (blast.radius <= 0 || distance >= blast.radius) return 0;
  // With damage 100 and radius 5, a distance of 2 leaves a share of 0.6 and so 60 damage.
  float share = 1.f - std::max(0.f, distance) / blast.radius;
  return static_cast<int>(std::lround(static_cast<float>(blast.damage) * share));
}

int Explosion::Detonate(const Blast& blast) {
  std::vector<Ref<Health>> struck;
  auto reach = [&](Health* health) {
    if (!health) return;
    // A character with several colliders in the sphere turns up once for each, but must be hurt
    // only once.
    for (const Ref<Health>& h : struck)
      if (h.Get() == health) return;
    struck.push_back(health);
  };
  if (Physics::IsRunning()) {
    QueryFilter filter;
    filter.layerMask = blast.layerMask;
    std::vector<Rigidbody*> pushed;
    for (Collider* collider : Physics::OverlapSphere(blast.center, blast.radius, filter)) {
      reach(collider->gameObject().GetComponentInParent<Health>());
      Rigidbody* body = collider->attachedRigidbody();
      // Several colliders can share one body, which would otherwise get the push once for each of
      // them.
      if (blast.force > 0 && body && !body->isKinematic() &&
          std::find(pushed.begin(), pushed.end(), body) == pushed.end()) {
        pushed.push_back(body);
        body->AddExplosionForce(blast.force, blast.center, blast.radius, blast.upwardsModifier);
      }
    }
  } else {
    for (Health* health : FindObjectsOfType<Health>())
      if (glm::length(health->transform().Position() - blast.center) < blast.radius) reach(health);
  }

  int damaged = 0;
  for (const Ref<Health>& ref : struck) {
    Health* health = ref.Get();
    // Looked up afresh for each blow, since an earlier one may have led to this character's death
    // or removal.
    if (!health || health->isDead) continue;
    Damage damage;
    // Measured to the object's own position, not the collider that was touched. A character whose
    // collider reaches into the sphere while its position lies outside gets 0 and is skipped.
    damage.value = DamageAt(blast, glm::length(health->transform().Position() - blast.center));
    if (damage.value <= 0) continue;
    damage.sender = blast.sender;
    damage.hitPoint = blast.center;
    damage.kind = DamageKind::Explosion;
    damage.shootByID = blast.shootByID;
    damage.shooterID = blast.shooterID;
    damage.weaponId = blast.weaponId;
    health->TakeDamage(damage);
    ++damaged;
  }
  return damaged;
}

void Explosion::Start() {
  Explode();
  if (lifetime >= 0) World::Current().Destroy(&gameObject(), lifetime);
}

void Explosion::Explode() {
  Blast blast;
  blast.center = transform().Position();
  blast.radius = radius;
  blast.damage = damage;
  blast.force = force;
  blast.sender = &gameObject();
  blast.shootByID = shootByID;
  blast.shooterID = shooterID;
  damaged_ = Detonate(blast);
}

}  // namespace tps
