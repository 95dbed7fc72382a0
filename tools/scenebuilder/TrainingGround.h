#pragma once
// The training ground on level 1 of environment 1: the mission tutorial, its hints over the controls,
// the fire zone and shooting board, the practice target, the blocker and the level's enemies held back
// until the tutorial ends.
#include "platform/core/World.h"

namespace tps::build {

/// What the training ground points at outside its level.
struct TrainingLinks {
  GameObject* level = nullptr;  // "Env1Placement/Level1"
  GameObject* touch = nullptr;  // the touch-controls canvas
};

void BuildTrainingGround(World& world, const TrainingLinks& links);

}  // namespace tps::build
