// Frame cost of the object model and the routine scheduler.
#include <benchmark/benchmark.h>

#include "../tests/testbed/EngineProbes.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"

namespace tps {
namespace {

// Each benchmark sets up its own World outside the timed loop, then times whole frames of 1/60 s
// or a copy-and-destroy cycle. HookRecorder's journal is static and outlives the worlds, so setup
// entries are dropped before the frames are timed.
void BM_FrameOfObjectsWithOneBehaviour(benchmark::State& state) {
  Log::SetEcho(false);
  World world;
  for (int i = 0; i < state.range(0); ++i) world.CreateGameObject("object")->AddComponent<HookRecorder>();
  world.Frame(1.0 / 60);
  HookRecorder::Journal().clear();
  for (auto _ : state) world.Frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfObjectsWithOneBehaviour)->Arg(1000);

void BM_FrameOfRunningRoutines(benchmark::State& state) {
  Log::SetEcho(false);
  World world;
  auto* probe = world.CreateGameObject("probe")->AddComponent<TimeProbe>();
  probe->interval = 0.05f;
  for (int i = 0; i < state.range(0); ++i) probe->StartReal();
  for (auto _ : state) world.Frame(1.0 / 60);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOfRunningRoutines)->Arg(10000);

void BM_InstantiateTemplate(benchmark::State& state) {
  Log::SetEcho(false);
  World world;
  GameObject* original = world.CreateGameObject("enemy");
  for (int i = 0; i < 8; ++i) world.CreateGameObject("part", original)->AddComponent<HookRecorder>();
  // The target is the template's own fourth child, so the thing being copied holds a reference
  // into its own tree.
  original->AddComponent<RefHolder>()->target = original->children()[3].get();
  for (auto _ : state) {
    GameObject* copy = world.Instantiate(*original);
    // Destroying the copy in the same iteration keeps the world from growing as the loop runs.
    world.DestroyImmediate(copy);
    // Emptied in each iteration, or the entries of earlier copies would pile up.
    HookRecorder::Journal().clear();
  }
}
BENCHMARK(BM_InstantiateTemplate);

}  // namespace
}  // namespace tps
