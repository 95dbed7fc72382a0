#pragma once
// The mission objects every environment scene carries beside its map and levels: the player, the
// mission controller and its helpers, and the stand-ins for what other parts of the game bring later.
#include "platform/core/World.h"

namespace tps::build {

/// The player's character on the shooter kit, tagged "Player": health 500, motor, controller, a pistol
/// and a rifle. The player wrapper's behaviour joins it later.
GameObject* BuildMissionPlayer(World& world);

/// "EnemyTemplates" (inactive): one empty stand-in per enemy type number (0 pistol, 1 shotgun,
/// 2 assault, 3 boss, 4 rifle) where the enemy templates go; the controller's `Enemies` lists them.
GameObject* BuildEnemyTemplateSlots(World& world);

/// "HUD": a canvas with only the parts the mission controller writes (kill counter, level label,
/// headshot icon, gun-reward panel with five pictures, weapon pick-up, pop-up parent, music and effects
/// sliders in a hidden settings panel). The real HUD canvas replaces it and keeps these names.
GameObject* BuildHudStandIn(World& world);

/// The mission controller `GameManagerScript` with the slow-motion controller, the death sequence and the
/// gameplay-data spawner, wired to the player, the HUD and this environment's placement holder (at its
/// environment index of `levelPlacementHolder`).
void BuildMissionController(World& world, int envIndex, GameObject* player, GameObject* hud,
                            GameObject* templates, GameObject* placement, GameObject* environment);

}  // namespace tps::build
