#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// A thrown grenade: it explodes `fuseTime` scaled seconds after it is thrown. With a Rigidbody the
/// physics moves it; without one it flies its own arc under gravity and stops where a cast ahead meets
/// something.
class Grenade : public Behaviour {
  TPS_TYPE(Grenade)
 public:
  float fuseTime = 2.5f;
  float radius = 5;
  int damage = 150;
  float force = 0;
  /// Spawned where it explodes; none for no effect.
  GameObjectRef explosionEffect;
  int shootByID = 0;
  int shooterID = 0;
  GameObjectRef thrower;
  /// Its own flight, without a Rigidbody.
  glm::vec3 velocity{0.f};
  int layerMask = -1;

  void FixedUpdate() override;
  /// Explodes now.
  void Explode();
  float fuseLeft() const { return fuseTime - elapsed_; }
  bool exploded() const { return exploded_; }

 private:
  float elapsed_ = 0;
  bool exploded_ = false;
  bool resting_ = false;
};

}  // namespace tps
