#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/World.h"

namespace tps {
struct WeaponData;
}

namespace tps::build {

/// The sound manager with its three sources and every clip it plays. Scenes that may be the first one
/// a player reaches hold one; a later copy destroys itself.
void BuildSoundManager(World& world);

/// "Ambience": an `EnvAmbienceHandler` over one looping source per clip; the first plays from the start
/// and the handler switches between them at random times.
void BuildAmbience(World& world, const std::vector<std::string>& clips);

/// The sounds of an armoury display model: its own source, the weapon's fire, ready and reload clips
/// played from its animation events, and a muzzle flash at `muzzleAt`.
void AddShowcaseSounds(World& world, GameObject* model, const WeaponData& weapon, glm::vec3 muzzleAt);

}  // namespace tps::build
