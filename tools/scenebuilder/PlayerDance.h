#pragma once
// The player's dance emote in every environment scene, and the weapon pick-ups some levels hold.
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/World.h"

namespace tps::build {

/// The dances: animation states of the player's "MissionPlayer" controller, their lengths (one loop of
/// each clip) and, by the same index, the dance tracks of the sound manager.
struct DanceMove {
  const char* state;
  float seconds;
};
const std::vector<DanceMove>& DanceMoves();

/// Gives the player its animator, the generic-animation action that plays the dances and
/// `PlayerDanceAnimationHandlerScript`, and the HUD its dance button ("HUD/Dance" with the allowed and
/// refused looks), pressed into the action; the handler reaches the inventory under `hud`.
void BuildPlayerDance(World& world, GameObject* player, GameObject* hud);

/// Levels that hold a weapon pick-up: a few of each environment, never the first.
bool LevelHasWeaponPickUp(int levelIndex);
/// A weapon lying on a glowing ring a few metres from the level's start on the way to `towards`,
/// tagged "Handgun", "Assault" or "Shotgun" by level, turning slowly.
void BuildWeaponPickUp(World& world, GameObject* level, int levelIndex, glm::vec3 start, glm::vec3 towards);

}  // namespace tps::build
