#pragma once
// A red diamond over a dangerous foe's head (a mission boss, a bot of team B) that turns to face the
// player wherever the player stands, so it reads as a diamond from every side; it goes at the death.
#include "kit/Health.h"
#include "platform/core/World.h"

namespace tps::build {

/// `FoeMark` over `fighter`, turned by the fighter's `LookAtPlayerScript`; `health`'s death hides it.
GameObject* AddFoeMarker(World& world, GameObject* fighter, Health& health, float height);

}  // namespace tps::build
