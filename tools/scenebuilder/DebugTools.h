#pragma once
// The testers' tools of an environment scene, kept off for players: `Player/Debug` is an inactive object
// that the debug console switches on (`set /Player/Debug.active true`).
#include "platform/core/World.h"

namespace tps::build {

/// `Debug/ThreatProbe` behind the player (`TestIndicator`: once on, it reports itself as a threat 0-7 s
/// later, so the damage arrow shows) and `Debug/EnvProbe` (`TestHandler`: spawns a shown copy of the
/// hidden `Debug/Sandbox`, a small yard of crates beside the player).
void BuildDebugTools(World& world, GameObject* player);

}  // namespace tps::build
