#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/app/CommandLine.h"
#include "platform/core/World.h"
#include "platform/store/SettingsStore.h"

namespace tps {

class SceneManager;

/// The running program: options, world, saved settings and scene manager, and the frame loop in its
/// headless (stepped clock) and windowed (real clock) forms.
class App {
 public:
  explicit App(Options options);
  ~App();

  /// Opens the store and the build list. False (with the reason logged) when the game cannot start.
  bool Boot();
  /// Runs what the options ask for and returns the process exit code.
  int Run();
  /// Runs `frames` frames (0: until the game quits or the window closes), on the real clock with a
  /// window, else stepped. Play modes call it once they have built their world.
  void RunFrames(int frames);
  /// One frame of `realSeconds`; headless frames are 1/60 s.
  void StepFrame(double realSeconds = kHeadlessFrame);
  /// The play mode the command line selected (`--mission`, `--autoplay`...) builds its world and runs
  /// its frames, without the shutdown after; -1 when none was selected. A benchmark given with a mode
  /// times the mode's frames so.
  int RunSelectedMode();
  /// Commits settings, writes the backup on a clean quit, unloads everything.
  void Shutdown(bool clean);

  World& world() { return *world_; }
  SettingsStore& store() { return store_; }
  SceneManager& scenes() { return *scenes_; }
  const Options& options() const { return options_; }
  /// The app goes to the background (true) or comes back (false): behaviours hear of it, and going to
  /// the background writes the saved settings, since a phone may end the app there.
  void OnAppPaused(bool paused);
  /// An empty store in place of the saved one (the scenario command "data fresh").
  void FreshData();
  /// The window's event pump: once set (by the window facility), the app runs on the real clock and
  /// calls it before every frame; it returns false when the player closes the window.
  void SetEventPump(std::function<bool()> pump) { eventPump_ = std::move(pump); }
  bool IsRealtime() const { return static_cast<bool>(eventPump_); }
  /// Runs the window's event pump once when there is one; false when the window was closed.
  bool PumpEvents() { return !eventPump_ || eventPump_(); }

  static constexpr double kHeadlessFrame = 1.0 / 60.0;

 private:
  int RunBench();
  int RunMode(const std::string& name);
  int RunDemo();
  int RunLoop();
  int RunScript();
  int RunRepl();

  Options options_;
  std::filesystem::path scratchDataDir_;  // removed when the run ends
  SettingsStore store_;
  std::unique_ptr<World> world_;
  std::unique_ptr<SceneManager> scenes_;
  std::function<bool()> eventPump_;
};

}  // namespace tps
