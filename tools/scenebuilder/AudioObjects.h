#pragma once
#include "platform/core/World.h"

namespace tps::build {

/// The sound manager with its three sources and every clip it plays. Scenes that may be the first one
/// a player reaches hold one; a later copy destroys itself.
void BuildSoundManager(World& world);

}  // namespace tps::build
