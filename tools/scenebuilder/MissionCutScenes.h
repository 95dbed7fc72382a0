#pragma once
// The cut scenes of the environment scenes, added after the levels, the HUD and the screens exist: the
// helicopter arrival that opens some levels, the sequence of environment 1's level-10 ending, and the
// training ground of environment 1's first level.
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/World.h"

namespace tps::build {

/// Level of every environment that opens with the helicopter arrival (1-based).
inline constexpr int kHeliArrivalLevel = 5;

void BuildMissionCutScenes(World& world, int envIndex, GameObject* placement);

/// A rotation whose +z (a camera's forward) points from `from` to `to`.
glm::quat Facing(glm::vec3 from, glm::vec3 to);

}  // namespace tps::build
