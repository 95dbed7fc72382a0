/*
 * Tracks one background scene load in a single static state. Load fills it with the scene
 * manager's shared AsyncLoad handle, the query methods read that handle live, and SwitchWhenReady
 * sets its activation flag. The state outlives the switch, so Progress and SceneName keep
 * describing that load until another one replaces it or Reset clears it.
 */
#include "platform/services/LoadingScreenLoader.h"

#include <memory>

#include "platform/device/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace tps {
namespace {

// Read progress stops here until the scene may be activated.
constexpr float kReadProgress = 0.9f;

struct LoaderState {
  std::shared_ptr<AsyncLoad> load;
  std::string sceneName;
  bool failed = false;
};

LoaderState& State() {
  static LoaderState state;
  return state;
}

bool Waiting(const LoaderState& s) {
  return s.load && !s.load->isDone();
}

}  // namespace

bool LoadingScreenLoader::Load(std::string_view sceneName, bool switchWhenReady) {
  Log::Info("loader: " + std::string(sceneName));
  LoaderState& s = State();
  // A refused call returns before the state changes, so SceneName and Failed still describe the
  // load in progress.
  if (Waiting(s)) {
    Log::Warning("loader: \"" + s.sceneName + "\" is still loading; \"" + std::string(sceneName) +
                 "\" was not started");
    return false;
  }
  // The failed flag starts true, so every early return below leaves it set; only success clears
  // it.
  s = LoaderState{nullptr, std::string(sceneName), true};
  SceneManager* scenes = SceneManager::CurrentOrNull();
  if (!scenes) {
    Log::Error("loader: no scene manager is running; \"" + std::string(sceneName) + "\" was not loaded");
    return false;
  }
  Time::SetTimeScale(1.f);
  std::shared_ptr<AsyncLoad> load = scenes->LoadSceneAsync(sceneName);
  if (!load || load->failed()) return false;
  load->allowSceneActivation = switchWhenReady;
  s.load = std::move(load);
  s.failed = false;
  return true;
}

void LoadingScreenLoader::SwitchWhenReady() {
  if (LoaderState& s = State(); s.load) s.load->allowSceneActivation = true;
}

bool LoadingScreenLoader::IsShowing() {
  return Waiting(State());
}

float LoadingScreenLoader::Progress() {
  const LoaderState& s = State();
  return s.load ? s.load->progress() : 0.f;
}

bool LoadingScreenLoader::IsReady() {
  const LoaderState& s = State();
  // Needs both tests: after the switch the progress is past 0.9 as well, but the load is done and
  // no longer waits.
  return Waiting(s) && s.load->progress() >= kReadProgress;
}

bool LoadingScreenLoader::Failed() {
  return State().failed;
}

const std::string& LoadingScreenLoader::SceneName() {
  return State().sceneName;
}

void LoadingScreenLoader::Reset() {
  State() = LoaderState{};
}

}  // namespace tps
