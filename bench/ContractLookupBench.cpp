// Finding a typed contract in a loaded environment scene: asked again in a quiet frame (the kept answer)
// and after an object was switched, as happens between most hits in a fight. One contract the scene
// has (the mission controller) and one it lacks (a combat-text display), which walks every object.
#include <benchmark/benchmark.h>

#include "core/MMStatsHolder.h"
#include "core/links/MissionControllerLink.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CombatTextDisplay.h"

namespace tps {
namespace {

template <class Contract>
void BM_FindObjectImplementing(benchmark::State& state) {
  const bool switchBetween = state.range(0) != 0;
  Log::SetEcho(false);
  World world;
  Navigation::Start();
  SceneManager scenes(world, TPS_ASSETS_DIR);
  if (!scenes.ReadBuildList() || !scenes.LoadSceneNow("MM") || !scenes.LoadSceneNow("Env1")) {
    state.SkipWithError("the environment scene did not load");
    Navigation::Stop();
    return;
  }
  world.Frame(1.0 / 60);
  GameObject* toggled = world.CreateGameObject("toggled");
  for (auto _ : state) {
    if (switchBetween) toggled->SetActive(!toggled->activeSelf());
    benchmark::DoNotOptimize(FindObjectImplementing<Contract>());
  }
  state.counters["components"] =
      static_cast<double>(world.FindObjectsOfType(Component::StaticType(), true).size());
  Navigation::Stop();
}
BENCHMARK_TEMPLATE(BM_FindObjectImplementing, MissionControllerLink)->ArgName("switched")->Arg(0)->Arg(1);
BENCHMARK_TEMPLATE(BM_FindObjectImplementing, CombatTextDisplay)->ArgName("switched")->Arg(0)->Arg(1);

}  // namespace
}  // namespace tps
