/*
 * Flies by casting a ray over the distance of each fixed step, and moves only when that stretch is
 * clear. The first contact ends the flight in a set order: direct hit, blast, optional effect,
 * removal. Both the hit and the blast carry the shooter's ids that the launcher wrote into the
 * fields.
 */
#include "kit/Projectile.h"

#include "kit/Explosion.h"
#include "kit/ShotResolver.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {

TPS_REFLECT(Projectile, Behaviour) {
  type.Field("speed", &Projectile::speed);
  type.Field("damage", &Projectile::damage);
  type.Field("maxDistance", &Projectile::maxDistance);
  type.Field("explosionRadius", &Projectile::explosionRadius);
  type.Field("explosionDamage", &Projectile::explosionDamage);
  type.Field("explosionForce", &Projectile::explosionForce);
  type.Field("explosionEffect", &Projectile::explosionEffect);
  type.Field("shootByID", &Projectile::shootByID);
  type.Field("shooterID", &Projectile::shooterID);
  type.Field("weaponId", &Projectile::weaponId);
  type.Field("layerMask", &Projectile::layerMask);
  type.Field("weapon", &Projectile::weapon);
  type.Field("shooter", &Projectile::shooter);
  type.Property("travelled", &Projectile::travelled);
  type.Property("exploded", &Projectile::exploded);
}

void Projectile::FixedUpdate() {
  if (exploded_) return;
  glm::vec3 from = transform().Position();
  glm::vec3 heading = transform().Forward();
  // The cast covers the whole step, so thin objects are not jumped over: at speed 30 and a 0.02 s
  // step it looks 0.6 ahead.
  float step = speed * Time::deltaTime();
  QueryFilter filter;
  filter.layerMask = static_cast<uint32_t>(layerMask);
  // Keeps the rocket from bursting on the character that launched it.
  filter.ignoreObject = shooter.Get();
  RaycastHit contact;
  if (!ShotResolver::Raycast(from, heading, step, filter, contact)) {
    transform().SetPosition(from + heading * step);
    travelled_ += step;
    // Checked after the move, so the flight can pass the limit by less than one step: with steps
    // of 0.6 and a limit of 100 it ends at about 100.2.
    if (travelled_ >= maxDistance) World::Current().Destroy(&gameObject());
    return;
  }
  // Set before any damage is dealt, so a further fixed step before removal cannot explode it
  // twice.
  exploded_ = true;
  transform().SetPosition(contact.point);
  travelled_ += contact.distance;

  Shot direct;
  direct.origin = from;
  direct.direction = heading;
  direct.range = step;
  direct.damage = damage;
  direct.shootByID = shootByID;
  direct.shooterID = shooterID;
  direct.weaponId = weaponId;
  direct.weapon = weapon;
  direct.shooter = shooter;
  direct.layerMask = filter.layerMask;
  ShotResolver::Apply(direct, contact);

  Blast blast;
  blast.center = contact.point;
  blast.radius = explosionRadius;
  blast.damage = explosionDamage;
  blast.force = explosionForce;
  blast.sender = shooter;
  blast.shootByID = shootByID;
  blast.shooterID = shooterID;
  blast.weaponId = weaponId;
  Explosion::Detonate(blast);
  if (GameObject* effect = explosionEffect.Get()) {
    World::Current().Instantiate(*effect, contact.point, glm::quat(1.f, 0.f, 0.f, 0.f));
  }
  World::Current().Destroy(&gameObject());
}

}  // namespace tps
