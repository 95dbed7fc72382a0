#pragma once
// The combat feedback of every environment scene: where hits on the player came from, and the numbers
// over the enemies the player hits.
#include "platform/core/World.h"

namespace tps::build {

/// "HUD/DamageIndicators" with the `DI_System`: a centred square holding the live indicators (`Live`)
/// and the inactive indicator template (`Template`: a red arrow turned about the centre, transparent
/// until it fades in). It sits under the HUD root that solo and team matches both show.
void BuildDamageIndicators(World& world, GameObject* hud, GameObject* player, GameObject* camera);

/// "CombatText": a canvas of its own, over the HUD, with the combat-text overlay that shows the
/// numbers of hits on enemies.
void BuildCombatTextOverlay(World& world);

/// "HUD/FloatingText" with the `FloatingTextController` (it finds the HUD, tagged "MainCanvas", when the
/// scene starts) and its hidden `Popup`: a gold line under the crosshair that swells and goes after one
/// play of its clip. Scene bindings call `CreateFloatingText` with the text (the training range's opening).
void BuildFloatingPopups(World& world, GameObject* hud);

}  // namespace tps::build
