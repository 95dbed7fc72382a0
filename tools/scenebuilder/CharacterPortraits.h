#pragma once
// The character store's portraits: every character of the store dressed on a figure of its own, far
// from everything else, each with a sprite camera that the window draws once into the picture
// "portrait_N" the store's tiles show.
#include <string>

#include "platform/core/World.h"

namespace tps::build {

/// The picture of character `index` (store order).
std::string PortraitSprite(int index);

/// Builds the figures and their cameras under one root, "PortraitStage".
void BuildCharacterPortraits(World& world);

}  // namespace tps::build
