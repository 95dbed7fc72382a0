/*
 * Puts the app into a solo mission by loading the consent and menu scenes, writing the choice into
 * the holder they leave behind, then loading the environment's scene. The holder is looked up only
 * after the menu scene has loaded, since that scene makes it.
 */
#include "launch/SoloMissionOpener.h"

#include <string>

#include "core/MMStatsHolder.h"
#include "platform/app/App.h"
#include "platform/device/Log.h"
#include "platform/scene/SceneManager.h"

namespace tps {

bool SoloMissionOpener::Open(App& app, int environment, int level) {
  SceneManager& scenes = app.scenes();
  if (!scenes.LoadSceneNow("Consent") || !scenes.LoadSceneNow("MM")) return false;
  MMStatsHolder* holder = MMStatsHolder::Instance.Get();
  if (!holder) {
    Log::Error("mission: the menu scene \"MM\" made no MMStatsHolder");
    return false;
  }
  holder->selectedMode = 0;
  // Callers count from 1 and the holder from 0: environment 3, level 10 is stored as 2 and 9.
  holder->selectedEnvID = environment - 1;
  holder->selectedLevelID = level - 1;
  // Environment 0 wraps to a huge index here, fails the size test below and falls back to the name
  // "Env0".
  const size_t index = static_cast<size_t>(environment - 1);
  const std::string scene =
      index < holder->envSceneName.size() ? holder->envSceneName[index] : "Env" + std::to_string(environment);
  if (!scenes.LoadSceneNow(scene)) {
    Log::Error("mission: the scene \"" + scene + "\" of environment " + std::to_string(environment) +
               " did not load");
    return false;
  }
  Log::Info("mission: " + scene + " level " + std::to_string(level));
  return true;
}

}  // namespace tps
