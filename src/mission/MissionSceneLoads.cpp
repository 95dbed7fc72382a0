/*
 * Starts the scene loads that leave or repeat a mission, all through the loading screen. Advancing
 * changes the shared level selection first and then reloads the active scene.
 */
#include "mission/MissionSceneLoads.h"

#include <string>

#include "core/MMStatsHolder.h"
#include "mission/LevelProgress.h"
#include "platform/device/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/LoadingScreenLoader.h"
#include "platform/services/RatePrompt.h"

namespace tps {

namespace {
// Gives an empty name when there is no scene manager; the callers pass it on unchecked.
std::string ActiveScene() {
  SceneManager* scenes = SceneManager::CurrentOrNull();
  return scenes ? scenes->ActiveSceneName() : std::string{};
}
}  // namespace

bool MissionSceneLoads::NextLevel() {
  if (MMStatsHolder* holder = MMStatsHolder::Instance.Get()) {
    // Indexes count from zero: with 10 levels, 8 moves on to 9, while 9 stays and the warning
    // names level 10.
    if (holder->selectedLevelID + 1 < LevelProgress::kLevelsPerEnvironment) {
      holder->selectedLevelID += 1;
    } else {
      Log::Warning("mission: level " + std::to_string(holder->selectedLevelID + 1) +
                   " is the last; it is played again");
    }
  }
  return LoadScene(ActiveScene());
}

bool MissionSceneLoads::Restart() {
  bool loading = LoadScene(ActiveScene());
  // Counted whether or not the load was accepted.
  RatePrompt::CustomEvent();
  return loading;
}

bool MissionSceneLoads::LoadScene(std::string_view sceneName) {
  return LoadingScreenLoader::Load(sceneName, true);
}

}  // namespace tps
