#pragma once
// The training ground's shooting range beside the fire zone: a marker launcher that fires a glowing round
// at the shooting board when the player presses on it, the lamps and the launcher switched on when the
// player first reaches the firing line, and a waypoint arrow that goes when the player walks under it.
#include <glm/vec3.hpp>

#include "platform/core/World.h"

namespace tps::build {

/// Where the range goes: the firing line (the fire zone's centre), the board's face and the way the
/// player faces at the start (degrees).
struct RangeSpots {
  glm::vec3 firingLine{0.f};
  glm::vec3 boardFace{0.f};
  float yaw = 0.f;
};

/// `Range` under `training`; `board` is the shooting board's panel, which gets its collider and the log
/// of what strikes it; `popups` the HUD's floating-text controller that announces the range.
void BuildTrainingRange(World& world, GameObject* training, GameObject* board, GameObject* popups,
                        const RangeSpots& spots);

}  // namespace tps::build
