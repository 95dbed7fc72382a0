#include "platform/app/App.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include <unistd.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#endif

#include "platform/app/BenchRegistry.h"
#include "platform/app/DataFolder.h"
#include "platform/app/Facility.h"
#include "platform/app/ModeRegistry.h"
#include "platform/app/ScenarioHost.h"
#include "platform/app/ScenarioRunner.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/BrowserJournalShelf.h"
#include "platform/store/Prefs.h"
#include "platform/store/StorageSync.h"
#include "platform/time/Time.h"

namespace tps {

App::App(Options options) : options_(std::move(options)) {}

App::~App() {
  // Covers a Boot that returned false, which leaves a world behind, and an app that never reached
  // the end of a run path.
  if (world_) Shutdown(false);
}

bool App::Boot() {
  Random::Seed(options_.seed.value_or(Random::kDefaultSeed));
  if (options_.now) Device::SetNowInZone(*options_.now);
  Device::SetDesktop(!options_.headless);

  // Scripts, benchmarks and self-play reset and write saved settings: unless a folder is named for them
  // they get one of their own, so such a run never touches the player's progress.
  const bool toolRun = !options_.script.empty() || !options_.bench.empty() || !options_.autoplay.empty();
  if (toolRun && !DataFolderNamed(options_.dataDir)) {
    scratchDataDir_ = MakeScratchDataFolder();
    if (!scratchDataDir_.empty()) {
      options_.dataDir = scratchDataDir_.string();
      Log::Info("app: saved settings for this run in " + options_.dataDir + " (--data-dir DIR keeps them)");
    }
  }
  std::filesystem::path dataDir = DataFolder(options_.dataDir);
  store_.UseJournal(BrowserJournalShelf::IfInPage());
  store_.Open(dataDir / "settings.db");
  SetPrefs(&store_);

  world_ = std::make_unique<World>();
  std::filesystem::path assets = options_.assetsDir.empty() ? std::filesystem::path(TPS_ASSETS_DIR)
                                                            : std::filesystem::path(options_.assetsDir);
  scenes_ = std::make_unique<SceneManager>(*world_, assets);
  if (!scenes_->ReadBuildList()) return false;
  // The game's own start (no tool, no other first scene) passes through these scenes: they are read
  // while the window opens.
  if (!toolRun && !options_.repl && !options_.demo && options_.mode.empty() && options_.scene.empty())
    scenes_->ReadStartScenesAhead();
  for (const Facility& facility : Facilities())
    if (facility.start) facility.start(*this);
  return true;
}

void App::StepFrame(double realSeconds) {
  // The store's end-of-frame call follows the world and the scenes, so it comes after any setting
  // they changed in this frame. The fixed clock moves on last, once the frame's work is done.
  world_->Frame(realSeconds);
  scenes_->EndOfFrame();
  store_.EndFrame();
  Device::AdvanceFixedClock(realSeconds);
}

void App::OnAppPaused(bool paused) {
  world_->NotifyAppPaused(paused);
  if (!paused) return;
  store_.OnAppPaused();
  // Every saved file (reminders, the leaderboard), whatever committed it.
  StorageSync::Request();
}

void App::FreshData() {
  store_.DeleteAll();
  store_.Save();
  for (const auto& forget : FreshDataHooks()) forget();
}

void App::Shutdown(bool clean) {
  if (!world_) return;
  if (clean) world_->NotifyAppQuitting();
  world_->UnloadAllScenes();
  const std::vector<Facility>& facilities = Facilities();
  for (auto it = facilities.rbegin(); it != facilities.rend(); ++it)
    if (it->stop) it->stop(*this);
  scenes_.reset();
  world_.reset();
  if (clean)
    store_.CloseClean();
  else
    store_.Close();
  SetPrefs(nullptr);
  if (!scratchDataDir_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(scratchDataDir_, ignored);
    scratchDataDir_.clear();
  }
}

int App::Run() {
  if (options_.headless && !options_.script.empty()) return RunScript();
  if (options_.headless && options_.repl) return RunRepl();
  if (!options_.headless && !IsRealtime()) {
    Log::Warning("no window could be opened; running headless");
    options_.headless = true;
  }
  // A script in a window runs on the same stepped clock and draws every frame (--screenshot with
  // --frames N takes the picture at its Nth frame).
  if (!options_.script.empty()) return RunScript();
  if (!options_.bench.empty()) return RunBench();
  if (!options_.mode.empty()) return RunMode(options_.mode);
  if (!options_.autoplay.empty()) return RunMode("autoplay " + options_.autoplay);
  if (options_.demo) return RunDemo();
  return RunLoop();
}

// Headless: the first scene (or --scene), a stepped clock, until --frames have run or the game quits.
int App::RunLoop() {
  bool loaded = options_.scene.empty() ? scenes_->LoadSceneNow(0) : scenes_->LoadSceneNow(options_.scene);
  if (!loaded) {
    Shutdown(false);
    return 1;
  }
  RunFrames(options_.frames);
  Shutdown(true);
  return 0;
}

#if defined(__EMSCRIPTEN__)
namespace {

struct BrowserFrames {
  App* app = nullptr;
  int left = 0;  // 0: until the game quits
  double last = 0.0;
};

void BrowserFrame(void* arg) {
  auto& frames = *static_cast<BrowserFrames*>(arg);
  App& app = *frames.app;
  bool more = app.PumpEvents();
  if (more) {
    const double now = emscripten_get_now() / 1000.0;
    app.StepFrame(now - frames.last);
    frames.last = now;
    more = !Device::QuitRequested() && (frames.left == 0 || --frames.left > 0);
  }
  if (more) return;
  emscripten_cancel_main_loop();
  app.Shutdown(true);
  StorageSync::Request();
  Log::Info("app: the game stopped; the page stays");
}

}  // namespace
#endif

void App::RunFrames(int frames) {
#if defined(__EMSCRIPTEN__)
  // A page must hand control back to the browser between frames: they run in its animation frame
  // callback, and the caller's code after this call never runs (the page lives until it is closed).
  if (IsRealtime()) {
    static BrowserFrames browser;
    browser = {this, frames, emscripten_get_now() / 1000.0};
    emscripten_set_main_loop_arg(BrowserFrame, &browser, 0, 1);
    return;
  }
#endif
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  for (int frame = 0; frames == 0 || frame < frames; ++frame) {
    if (IsRealtime()) {
      if (!eventPump_()) break;
      Clock::time_point now = Clock::now();
      StepFrame(std::chrono::duration<double>(now - last).count());
      last = now;
    } else {
      StepFrame();
    }
    if (Device::QuitRequested()) break;
  }
}

int App::RunScript() {
  ScenarioRunner runner(ScenarioHost::ForApp(*this), std::cout);
  int code = runner.RunFile(options_.script);
  // Only a malformed script closes the store as unclean; a script that returns another failure
  // code still counts as a clean quit.
  Shutdown(code != ScenarioRunner::kMalformed);
  return code;
}

int App::RunRepl() {
  ScenarioRunner runner(ScenarioHost::ForApp(*this), std::cout);
  int code = runner.RunRepl(std::cin, isatty(STDIN_FILENO) != 0);
  Shutdown(true);
  return code;
}

// A benchmark registered by a facility, on the stepped clock.
int App::RunBench() {
  const Bench* bench = BenchRegistry::Find(options_.bench);
  if (!bench) {
    std::string known;
    for (const Bench* b : BenchRegistry::All()) known += (known.empty() ? "" : ", ") + b->name;
    Log::Error("--bench: no benchmark is called \"" + options_.bench + "\" (known: " + known + ")");
    Shutdown(false);
    return 2;
  }
  int code = bench->run(*this);
  Shutdown(code == 0);
  return code;
}

// A play mode the kit or the game registered, chosen by one of its options or by --autoplay NAME.
int App::RunMode(const std::string& name) {
  const PlayMode* mode = ModeRegistry::Find(name);
  if (!mode) {
    // For autoplay the list holds just the modes with that prefix, and substr(9) cuts it off:
    // "autoplay solo" is shown as "solo", the word the user would type.
    const bool autoplay = !options_.autoplay.empty();
    std::string known;
    for (const PlayMode* m : ModeRegistry::All())
      if (!autoplay || m->name.starts_with("autoplay "))
        known += (known.empty() ? "" : ", ") + (autoplay ? m->name.substr(9) : m->name);
    Log::Error(autoplay ? "--autoplay: nothing plays \"" + options_.autoplay + "\" (known: " + known + ")"
                        : "no mode is called \"" + name + "\" (known: " + known + ")");
    Shutdown(false);
    return 2;
  }
  int code = mode->run(*this);
  // A mode may have called Shutdown itself, which leaves world_ null.
  if (world_) Shutdown(code == 0);
  return code;
}

int App::RunSelectedMode() {
  const std::string name = !options_.mode.empty()      ? options_.mode
                           : options_.autoplay.empty() ? ""
                                                       : "autoplay " + options_.autoplay;
  const PlayMode* mode = name.empty() ? nullptr : ModeRegistry::Find(name);
  return mode ? mode->run(*this) : -1;
}

// The headless demo is a scenario in the assets, run with every step printed.
int App::RunDemo() {
  std::filesystem::path assets = options_.assetsDir.empty() ? std::filesystem::path(TPS_ASSETS_DIR)
                                                            : std::filesystem::path(options_.assetsDir);
  std::filesystem::path script = assets / "demo" / "headless.scn";
  Log::Info("demo: headless, on a stepped clock of 1/60 s frames; running " + script.string());
  ScenarioRunner runner(ScenarioHost::ForApp(*this), std::cout);
  runner.SetVerbose(true);
  int code = runner.RunFile(script);
  Log::Info("demo: ran " + std::to_string(Time::frameCount()) + " frames");
  Shutdown(code != ScenarioRunner::kMalformed);
  return code;
}

}  // namespace tps
