#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "EnvLooks.h"

namespace tps::build {

/// The places of a built map the levels use: player starts and the centres of the enemy spawn areas,
/// each kept clear of cover within kAreaClearRadius. A start faces `startYaws` degrees (the way its
/// ground opens), or the level's first spawn area where that is NaN.
struct EnvSites {
  std::vector<glm::vec3> starts;
  std::vector<float> startYaws;
  std::vector<glm::vec3> areas;
};

constexpr float kAreaClearRadius = 5.f;

/// Builds the map of `look` under `root` with its theme's grammar (ground, boundary, the theme's
/// pieces, and the markers "PlayerStarts/StartN" and "SpawnAreas/AreaN") and returns those places.
EnvSites BuildEnvLayout(World& world, GameObject* root, const EnvLook& look);

}  // namespace tps::build
