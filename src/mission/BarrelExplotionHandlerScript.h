#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

/// An explosive barrel: each call of its damage event takes 20 off its own count, and at 0 or less it
/// spawns its explosion template (the kit's Explosion does the damage with fall-off) where it stands.
/// It goes off once: the blast's own damage to the barrel must not set off another.
class BarrelExplotionHandlerScript : public Behaviour {
  TPS_TYPE(BarrelExplotionHandlerScript)
 public:
  float health = 50;
  GameObjectRef explosion;

  static constexpr float kDamagePerCall = 20;

  void DoDamageExplodeBarrel();
  bool hasExploded() const { return exploded_; }

 private:
  bool exploded_ = false;
};

}  // namespace tps
