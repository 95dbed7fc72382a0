#pragma once
#include "kit/ShooterWeapon.h"
#include "platform/core/World.h"

namespace tps::build {

/// The mission HUD's shooting feedback: hit, headshot and kill markers round the crosshair, and the
/// ammunition readout (rounds, fire mode, reload bar) under the shop buttons.
void BuildShootingFeedback(World& world, GameObject* hud, GameObject* player);

/// A muzzle flash at the front of each of the player's weapons, shown by the weapon after each shot.
void AddMuzzleFlashes(World& world, GameObject* player);

/// A hidden bullet streak under the weapon, copied for each of its shots and gone a moment later.
void AddTracer(World& world, ShooterWeapon& weapon);

}  // namespace tps::build
