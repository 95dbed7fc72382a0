#pragma once
// The mission objects every environment scene carries beside its map and levels: the player and the
// mission controller with its helpers.
#include "platform/core/World.h"

namespace tps::build {

/// The player's character on the shooter kit, tagged "Player": health 500, motor, controller, a pistol
/// and a rifle, grenades, and the player wrapper dressing it as the chosen character, with the pet.
GameObject* BuildMissionPlayer(World& world);

/// The one pet of the scene, "Pet" (hidden): the solo companion the player wrapper brings out beside the
/// player, and the team match's pet. It wears the chosen companion's skin whenever it comes out; its
/// animator ("Pet") has "isDance".
GameObject* BuildMissionPet(World& world);

/// The mission controller `GameManagerScript` with the slow-motion controller, the death sequence and the
/// gameplay-data spawner, wired to the player, the HUD and this environment's placement holder (at its
/// environment index of `levelPlacementHolder`); its `Enemies` are the enemy templates. Returns its object.
GameObject* BuildMissionController(World& world, int envIndex, GameObject* player, GameObject* hud,
                                   GameObject* placement, GameObject* environment);

}  // namespace tps::build
