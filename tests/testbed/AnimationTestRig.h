#pragma once
// A humanoid made of plain objects with the conventional bone names, for the animation tests and benchmarks.
#include "platform/core/GameObject.h"

namespace tps {

class World;

class AnimationTestRig {
 public:
  static constexpr float kHipHeight = 0.95f;
  /// Root "name" at the origin: Hips (Spine (Head, ArmL/ForearmL, ArmR/ForearmR/WeaponSocket), LegL/ShinL,
  /// LegR/ShinR), standing with the feet on the ground.
  static GameObject* Build(World& world, const char* name = "Soldier");
};

}  // namespace tps
