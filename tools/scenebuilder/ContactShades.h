#pragma once
#include "platform/core/World.h"

namespace tps::build {

/// Gives every upright box and cylinder under `root` that stands on the ground (its base at the
/// world's y = 0) a ContactShade over its footprint, reaching further out the taller it is: walls,
/// buildings, crates and barrels darken the ground where they meet it.
void ShadeWhereItStands(GameObject* root);

}  // namespace tps::build
