/*
 * Carries a shot from ray to consequences: Resolve casts it and records either the end of its
 * range or a contact, and Apply turns a contact into rules, damage, hit confirms and a push. The
 * caster and both hook lists are statics shared by every shot, so what one caller sets stays in
 * force for the others.
 */
#include "kit/ShotResolver.h"

#include <algorithm>
#include <cmath>

#include "kit/HeadHitZone.h"
#include "kit/Health.h"
#include "kit/ShotHit.h"
#include "kit/ShotHitRules.h"
#include "platform/physics/Rigidbody.h"

namespace tps {
namespace {

ShotResolver::Caster& TestCaster() {
  static ShotResolver::Caster caster;
  return caster;
}

}  // namespace

KitHooks<const ShotHit&, bool>& ShotResolver::HitConfirms() {
  static KitHooks<const ShotHit&, bool> hooks("hit confirm");
  return hooks;
}

KitHooks<const ShotHit&>& ShotResolver::Impacts() {
  static KitHooks<const ShotHit&> hooks("impact");
  return hooks;
}

void ShotResolver::AddHitConfirm(std::string name, HitConfirm hook) {
  HitConfirms().Add(std::move(name), std::move(hook));
}

bool ShotResolver::RemoveHitConfirm(std::string_view name) {
  return HitConfirms().Remove(name);
}

bool ShotResolver::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                           const QueryFilter& filter, RaycastHit& hit) {
  // A set caster has the last word: when it reports a miss, physics isn't asked, even while it
  // runs.
  if (TestCaster()) return TestCaster()(origin, direction, maxDistance, filter, hit);
  if (Physics::IsRunning()) return Physics::Raycast(origin, direction, maxDistance, filter, hit);
  return false;
}

void ShotResolver::SetCaster(Caster caster) {
  TestCaster() = std::move(caster);
}
void ShotResolver::ResetCaster() {
  TestCaster() = nullptr;
}

bool ShotResolver::Resolve(Shot& shot) {
  QueryFilter filter;
  filter.layerMask = shot.layerMask;
  filter.ignoreObject = shot.shooter.Get();
  RaycastHit contact;
  if (!Raycast(shot.origin, shot.direction, shot.range, filter, contact)) {
    shot.hit = false;
    // The direction must have unit length for this to land at the range: from the origin along +z,
    // range 50 ends at (0, 0, 50).
    shot.end = shot.origin + shot.direction * shot.range;
    shot.hitObject = nullptr;
    return false;
  }
  Apply(shot, contact);
  return true;
}

void ShotResolver::Apply(Shot& shot, const RaycastHit& contact) {
  shot.hit = true;
  shot.end = contact.point;
  shot.hitObject = contact.gameObject;
  GameObject* struck = contact.gameObject.Get();
  // The struck object may be gone already; the shot still counts as a hit, but no rule, damage or
  // push follows.
  if (!struck) return;

  // A head deals more: the weapon's multiplier, rounded, and never less than a body hit.
  shot.headshot = struck->GetComponent<HeadHitZone>() != nullptr;
  // Damage 15 at multiplier 1.5 gives 22.5, rounded to 23; a multiplier of 0.5 would give 8, so
  // max keeps 15.
  shot.damageDealt =
      shot.headshot
          ? std::max(shot.damage, static_cast<int>(std::lround(shot.damage * shot.headshotMultiplier)))
          : shot.damage;

  ShotHit hit;
  // Copied only now, so rules and hooks see headshot and damageDealt filled in.
  hit.shot = shot;
  hit.contact = contact;
  hit.tag = struck->tag;
  hit.health = struck->GetComponentInParent<Health>();
  ShotHitRules::Run(hit);
  Impacts().Run([struck] { return struck->Path(); }, hit);

  if (Health* health = hit.health.Get(); health && shot.damage > 0) {
    // Taken before the damage, so hitting a character that is already dead isn't reported as
    // another kill.
    const bool wasDead = health->isDead;
    Damage damage;
    damage.value = shot.damageDealt;
    damage.sender = shot.shooter;
    damage.hitPoint = contact.point;
    damage.kind = DamageKind::Shot;
    damage.shootByID = shot.shootByID;
    damage.shooterID = shot.shooterID;
    damage.weaponId = shot.weaponId;
    health->TakeDamage(damage);
    const bool killed = !wasDead && health->isDead;
    HitConfirms().Run([struck] { return struck->Path(); }, hit, killed);
  }
  if (Rigidbody* body = contact.rigidbody.Get(); body && shot.impactForce > 0 && !body->isKinematic())
    body->AddImpulseAtPosition(shot.direction * shot.impactForce, contact.point);
}

}  // namespace tps
