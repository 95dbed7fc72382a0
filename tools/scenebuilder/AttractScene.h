#pragma once
#include "platform/core/World.h"

namespace tps::build {

/// The action loop behind the main menu: a walker on an eight-stop route round a square, an enemy at
/// each stop, and the director that stops, turns and resumes the walker and resets the loop.
void BuildAttractScene(World& world);

}  // namespace tps::build
