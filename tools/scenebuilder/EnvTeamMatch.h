#pragma once
// What an environment scene holds for team matches: the manager object, the team layout with both
// teams' spawn points, the pet's places, the team HUD and the result screen. The mission controller
// switches them on in mode 1.
#include "EnvLayout.h"
#include "platform/core/World.h"

namespace tps::build {

/// Builds it all and wires it to the mission controller `gameManager` and the screens manager.
void BuildTeamMatch(World& world, int envIndex, const EnvSites& sites, GameObject* player, GameObject* hud,
                    GameObject* gameManager);

}  // namespace tps::build
