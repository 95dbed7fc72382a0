#pragma once
// The scene builders: small programs that make the game's scenes with the engine's own object API and
// write them as JSON under assets/scenes. A misspelt field is a compile error here, not a broken scene.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/World.h"

namespace tps::build {

/// One scene: its name in the build list and the function that fills it.
struct SceneRecipe {
  std::string name;
  std::function<void(World&)> build;
  bool readAtStart = false;  // the game's start passes through it: read while the window opens
};

/// Every scene of the game, in build-list order.
const std::vector<SceneRecipe>& Recipes();

/// A child (or root, when `parent` is null) of the scene being built.
GameObject* Object(World& world, const std::string& name, GameObject* parent = nullptr);

}  // namespace tps::build
