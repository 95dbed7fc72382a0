#pragma once
// The in-mission HUD and screens of every environment scene: the HUD canvas the mission controller
// writes to, the pause and result screens under the screens manager, the touch controls, and the
// gameplay pieces the levels only mark (the pick-up zone, the barrels).
#include "platform/core/World.h"

namespace tps::build {

/// "HUD": kill counter (with its "isAdd" swell), level label, mission clock, health bar, crosshair,
/// pause button, headshot badge, pop-up, gun-reward panel, weapon pick-up and the pick-up's hold button.
GameObject* BuildMissionHud(World& world, GameObject* player);

/// "Screens" with `UIManagerScript`: pause (with the sound, auto-fire, sensitivity, music and effects
/// settings), mission complete and mission failed; "Touch" with the touch controls. Wires the mission
/// controller's sliders and pop-up parent, and puts the death filter on the main camera.
void BuildMissionScreens(World& world, GameObject* hud, GameObject* player, GameObject* camera,
                         GameObject* gameManager);

/// Gives the levels' pick-up zones and barrel spots their behaviours, wired to the HUD.
void FitLevelPieces(World& world, GameObject* placement, GameObject* hud);

}  // namespace tps::build
