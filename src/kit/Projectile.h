#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// A rocket in flight: it moves along its forward axis every fixed step, casting ahead through
/// ShotResolver; what it strikes takes the direct damage (with the hit rules of its tag), then it
/// explodes there. Past `maxDistance` it is removed without exploding.
class Projectile : public Behaviour {
  TPS_TYPE(Projectile)
 public:
  float speed = 30;
  int damage = 0;
  float maxDistance = 100;
  float explosionRadius = 5;
  int explosionDamage = 100;
  float explosionForce = 0;
  /// Spawned where it explodes (the effect); none for no effect.
  GameObjectRef explosionEffect;
  int shootByID = 0;
  int shooterID = 0;
  int weaponId = -1;
  int layerMask = -1;
  GameObjectRef weapon;
  GameObjectRef shooter;

  void FixedUpdate() override;
  float travelled() const { return travelled_; }
  bool exploded() const { return exploded_; }

 private:
  float travelled_ = 0;
  bool exploded_ = false;
};

}  // namespace tps
