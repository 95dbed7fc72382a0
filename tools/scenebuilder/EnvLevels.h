#pragma once
#include "EnvLayout.h"
#include "mission/LevelPlan.h"

namespace tps::build {

/// What the level objects point at outside their placement holder.
struct EnvLevelLinks {
  GameObject* player = nullptr;  // the cut-scene handler's player
  GameObject* hud = nullptr;     // hidden by the scripted ending
};

/// The solo placement holder "Env<N>Placement" of one environment (inactive until the mission controller
/// switches it on): its LevelPlacemenetManager with every level's enemy total and kill-based flag from
/// the plan, and one inactive level object per planned level, laid out on `sites`.
GameObject* BuildLevelPlacement(World& world, int envIndex, const LevelPlan::Environment& plan,
                                const EnvSites& sites, const EnvLevelLinks& links);

/// Where spawner `slot` of a spawn area stands, around the area's centre.
glm::vec3 SpawnSlot(glm::vec3 areaCentre, int slot, int level);

}  // namespace tps::build
