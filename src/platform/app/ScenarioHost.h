#pragma once
#include <functional>
#include <string_view>

namespace tps {

class App;
class SettingsStore;
class World;

/// What the scenario runner drives: the frame, scene loads, the saved settings and the world. The app
/// fills it in; tests fill it with a bare world and an in-memory store.
struct ScenarioHost {
  World* world = nullptr;
  SettingsStore* store = nullptr;  // null: pref commands and pref:KEY are errors
  /// Runs one frame of `frameSeconds` of real time.
  std::function<void()> stepFrame;
  double frameSeconds = 1.0 / 60.0;
  /// Loads a scene as the only one (persistent objects stay); false when it cannot be loaded.
  std::function<bool(std::string_view name)> loadScene;
  std::function<bool(int buildIndex)> loadSceneIndex;
  /// Replaces the saved settings with an empty store.
  std::function<void()> freshData;
  /// The app goes to the background (true) or comes back; null: the world's pause hooks only.
  std::function<void(bool paused)> appPaused;

  /// The host of a booted app: its world, store, scene manager and headless frame.
  static ScenarioHost ForApp(App& app);
};

}  // namespace tps
