#include "SceneBuilder.h"

#include "MenuScenes.h"

namespace tps::build {

const std::vector<SceneRecipe>& Recipes() {
  static const std::vector<SceneRecipe> recipes = {
      {"Consent", BuildConsent},
      {"MM", BuildMainMenu},
  };
  return recipes;
}

GameObject* Object(World& world, const std::string& name, GameObject* parent) {
  return world.CreateGameObject(name, parent);
}

}  // namespace tps::build
