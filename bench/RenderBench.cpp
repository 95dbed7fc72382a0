// Frame time of a level of 2000 boxes and 10 characters drawn in a 1280x720 window: the whole frame
// (events, simulation, rendering, UI, present) as the player sees it. Needs a display; run it under
// Xvfb for the software rasteriser figures, e.g.
//   LP_NUM_THREADS=2 taskset -c 0,1 xvfb-run -a -s "-screen 0 1920x1080x24" tps_bench
//   --benchmark_filter=Render
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/app/App.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/render/Humanoid.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/window/FrameStats.h"
#include "platform/window/Window.h"

namespace tps {
namespace {

// Crates, walls and pillars on a grid around the demo level, 2000 in all.
void AddBoxField(World& world) {
  const char* materials[] = {"Crate", "Concrete", "Brick", "Wood", "Metal"};
  int made = 0;
  for (int z = 0; z < 40 && made < 2000; ++z)
    for (int x = 0; x < 50 && made < 2000; ++x, ++made) {
      GameObject* box = world.CreateGameObject("Box");
      const float height = 0.6f + static_cast<float>((x * 7 + z * 13) % 5) * 0.5f;
      box->transform.localPosition = {(static_cast<float>(x) - 25.f) * 3.f, height * 0.5f,
                                      (static_cast<float>(z) - 8.f) * 3.f};
      box->transform.localRotation =
          glm::quat(glm::radians(glm::vec3(0.f, static_cast<float>((x * 31 + z * 17) % 90), 0.f)));
      auto* r = box->AddComponent<MeshRenderer>();
      r->size = {1.f + static_cast<float>(x % 3) * 0.3f, height, 1.f + static_cast<float>(z % 2) * 0.4f};
      r->material = materials[(x + z) % 5];
    }
  for (int i = 0; i < 8; ++i) {
    GameObject* character = world.CreateGameObject("Character");
    character->transform.localPosition = {-6.f + static_cast<float>(i) * 1.7f, 0.f,
                                          9.f + static_cast<float>(i % 3)};
    HumanoidLook look;
    look.shirt = i % 2 ? "Cloth_Red" : "Cloth_Green";
    BuildHumanoid(*character, look);
  }
}

double ProcessCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
}

void BM_RenderLevelFrame(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("no display; run under xvfb-run");
    return;
  }
  Log::SetEcho(false);
  Options options;
  options.assetsDir = TPS_TEST_ASSETS_DIR;
  options.dataDir = (std::filesystem::temp_directory_path() / "tps-render-bench").string();
  options.bench = "render-in-process";  // no vsync
  App app(options);
  if (!app.Boot() || !Window::IsOpen() || !app.scenes().LoadSceneNow("RenderDemo")) {
    state.SkipWithError("the window or the demo scene did not open");
    return;
  }
  if (!std::getenv("NOBOX")) AddBoxField(app.world());
  for (int i = 0; i < 30; ++i) {  // meshes made, caches warm
    Window::PumpEvents();
    app.StepFrame(1.0 / 60);
  }
  std::vector<double> frames;
  const double cpuBefore = ProcessCpuMs();
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    Window::PumpEvents();
    app.StepFrame(1.0 / 60);
    frames.push_back(
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // CPU time of every thread of the process (the software rasteriser's too), which a busy machine
  // does not inflate the way it does wall time.
  state.counters["cpu_ms_per_frame"] = (ProcessCpuMs() - cpuBefore) / static_cast<double>(frames.size());
  std::sort(frames.begin(), frames.end());
  auto at = [&](double f) { return frames[static_cast<size_t>(f * static_cast<double>(frames.size() - 1))]; };
  state.counters["median_ms"] = at(0.5);
  state.counters["p99_ms"] = at(0.99);
  state.counters["max_ms"] = frames.back();
  // Where it goes: draw calls made, the UI, and presenting (where the rasteriser's work is waited for).
  const std::vector<FrameSplit>& split = Window::Stats()->All();
  const std::vector<FrameSplit> measured(
      split.end() - static_cast<long>(std::min(split.size(), frames.size() - 1)), split.end());
  state.counters["sim_ms"] = FrameStats::Percentile(measured, &FrameSplit::simulation, 0.5);
  state.counters["draw_ms"] = FrameStats::Percentile(measured, &FrameSplit::render, 0.5);
  state.counters["ui_ms"] = FrameStats::Percentile(measured, &FrameSplit::ui, 0.5);
  state.counters["present_ms"] = FrameStats::Percentile(measured, &FrameSplit::present, 0.5);
  app.Shutdown(false);
  std::filesystem::remove_all(options.dataDir);
}
BENCHMARK(BM_RenderLevelFrame)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tps
