#pragma once
// The templates the mission scenes spawn from (assets/templates): the five enemy kinds, the barrel's
// explosion and "GamePlayData". Scenes refer to them by name, so each is made once, not per scene.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/World.h"

namespace tps::build {

/// One template: its file name under assets/templates and the function that makes its root in the
/// world's template store.
struct TemplateRecipe {
  std::string name;
  std::function<GameObject*(World&)> build;
};

/// Every template of the game.
const std::vector<TemplateRecipe>& TemplateRecipes();

/// Enemy template names by type number (0 pistol, 1 shotgun, 2 assault, 3 boss, 4 rifle).
const std::vector<std::string>& EnemyTemplateNames();

/// A stand-in root named `name` in the template store of the scene being built: a reference to it is
/// written as "template:NAME" and loads the real template with the scene.
GameObject* TemplateReference(World& world, const std::string& name);

/// The template name of a root in the world's template store, or empty (for the scene writer).
std::string TemplateNameIn(const World& world, const GameObject& root);

}  // namespace tps::build
