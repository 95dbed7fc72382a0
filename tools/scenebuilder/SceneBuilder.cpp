/*
 * Pairs each scene name with the function that fills it, and gives the builders one shared way to
 * create objects.
 */
#include "SceneBuilder.h"

#include "EnvScenes.h"
#include "MenuScenes.h"
#include "StoryScene.h"

namespace tps::build {

const std::vector<SceneRecipe>& Recipes() {
  // Built once, on the first call; later calls return the same list. The Env rows leave
  // readAtStart at false.
  static const std::vector<SceneRecipe> recipes = {
      {"Consent", BuildConsent, true},
      {"Story", BuildStoryScene, true},
      {"MM", BuildMainMenu, true},
      {"Env1", BuildEnv1},
      {"Env2", BuildEnv2},
      {"Env3", BuildEnv3},
      {"Env4", BuildEnv4},
      {"Env5", BuildEnv5},
      {"Env6", BuildEnv6},
      {"Env7", BuildEnv7},
  };
  return recipes;
}

GameObject* Object(World& world, const std::string& name, GameObject* parent) {
  return world.CreateGameObject(name, parent);
}

}  // namespace tps::build
