// An environment scene from its file to the end of its first frame, headless: reading and checking the
// JSON, building the objects, starting the chosen level, and its navigation mesh built or taken from
// the cache; and the build of a map's navigation mesh on its own.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "core/MMStatsHolder.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/SceneManager.h"

namespace tps {
namespace {

namespace fs = std::filesystem;

void BM_EnvironmentSceneToFirstFrame(benchmark::State& state) {
  const int env = static_cast<int>(state.range(0));
  const bool cached = state.range(1) != 0;
  Log::SetEcho(false);
  const fs::path cache = fs::temp_directory_path() / ("tps-env-bench-" + std::to_string(getpid()));
  NavMeshCache::SetFolder(cache);
  World world;
  Navigation::Start();
  SceneManager scenes(world, TPS_ASSETS_DIR);
  if (!scenes.ReadBuildList() || !scenes.LoadSceneNow("MM")) {
    state.SkipWithError("the build list or the menu scene did not load");
    return;
  }
  auto* holder = FindObjectOfType<MMStatsHolder>();
  holder->selectedEnvID = env;
  holder->selectedLevelID = 20;
  const std::string scene = "Env" + std::to_string(env + 1);
  for (auto _ : state) {
    if (!cached) {
      state.PauseTiming();
      fs::remove_all(cache);
      state.ResumeTiming();
    }
    if (!scenes.LoadSceneNow(scene)) {
      state.SkipWithError("the environment scene did not load");
      break;
    }
    world.Frame(1.0 / 60);
    auto* surface = FindObjectOfType<NavMeshSurface>();
    if (!surface || !surface->isBuilt()) {
      state.SkipWithError("no navigation mesh");
      break;
    }
    state.counters["fromCache"] = surface->builtFromCache();
  }
  Navigation::Stop();
  NavMeshCache::SetFolder({});
  fs::remove_all(cache);
}
BENCHMARK(BM_EnvironmentSceneToFirstFrame)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0, 1}})
    ->ArgNames({"env", "cached"})
    ->Unit(benchmark::kMillisecond);

// The Recast build of one environment's navigation mesh from its loaded scene (never from the cache).
void BM_EnvironmentNavMeshBuild(benchmark::State& state) {
  const int env = static_cast<int>(state.range(0));
  Log::SetEcho(false);
  const fs::path cache = fs::temp_directory_path() / ("tps-env-nav-bench-" + std::to_string(getpid()));
  NavMeshCache::SetFolder(cache);
  World world;
  Navigation::Start();
  SceneManager scenes(world, TPS_ASSETS_DIR);
  if (!scenes.ReadBuildList() || !scenes.LoadSceneNow("Env" + std::to_string(env + 1))) {
    state.SkipWithError("the environment scene did not load");
    return;
  }
  auto* surface = FindObjectOfType<NavMeshSurface>();
  if (!surface) {
    state.SkipWithError("no navigation surface");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(cache);
    state.ResumeTiming();
    surface->BuildNavMesh();
  }
  state.counters["polygons"] = surface->polygonCount();
  Navigation::Stop();
  NavMeshCache::SetFolder({});
  fs::remove_all(cache);
}
BENCHMARK(BM_EnvironmentNavMeshBuild)->DenseRange(0, 6)->ArgName("env")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tps
