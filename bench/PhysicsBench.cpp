// Cost of the physics step and of ray casts on a level of 2000 static boxes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "../tests/testbed/PhysicsTestScene.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace tps {
namespace {

// A fixed sequence, so every run casts the same rays.
class Lcg {
 public:
  float Next(float lo, float hi) {
    state_ = state_ * 1664525u + 1013904223u;
    return lo + (hi - lo) * static_cast<float>(state_ >> 8) / static_cast<float>(1u << 24);
  }

 private:
  uint32_t state_ = 12345u;
};

// A 100 x 100 m level: a floor of 1000 tiles and 1000 walls and pillars standing on it.
void BuildLevel(World& world) {
  Lcg random;
  for (int i = 0; i < 1000; ++i) {
    float x = -50.f + 2.5f + 5.f * static_cast<float>(i % 20);
    float z = -50.f + 2.f + 4.f * static_cast<float>(i / 20 % 25);
    float y = -0.5f - static_cast<float>(i / 500);
    PhysicsTestScene::Box(world, "Tile", {x, y, z}, {5.f, 1.f, 4.f});
  }
  for (int i = 0; i < 1000; ++i) {
    glm::vec3 size(random.Next(0.3f, 3.f), random.Next(1.f, 4.f), random.Next(0.3f, 3.f));
    glm::vec3 at(random.Next(-48.f, 48.f), size.y * 0.5f, random.Next(-48.f, 48.f));
    PhysicsTestScene::Box(world, "Wall", at, size);
  }
}

// 500 crates dropped in a 10 x 10 x 5 block over the middle of the level.
void DropCrates(World& world) {
  for (int i = 0; i < 500; ++i) {
    glm::vec3 at(-9.f + 2.f * static_cast<float>(i % 10), 6.f + 1.5f * static_cast<float>(i / 100),
                 -9.f + 2.f * static_cast<float>(i / 10 % 10));
    PhysicsTestScene::Box(world, "Crate", at, glm::vec3(1.f), 5.f);
  }
}

// range(0): steps run before timing starts (0: the crates fall and pile up; 600: they have settled).
void BM_PhysicsStepOf500CratesOnALevelOf2000Boxes(benchmark::State& state) {
  Log::SetEcho(false);
  World world;
  Physics::Start();
  BuildLevel(world);
  DropCrates(world);
  PhysicsTestScene::Step(static_cast<int>(state.range(0)));
  for (auto _ : state) Physics::Simulate(0.02f);
  int asleep = 0;
  for (Rigidbody* body : FindObjectsOfType<Rigidbody>()) asleep += body->IsSleeping();
  state.counters["asleep"] = asleep;
  Physics::Stop();
}
BENCHMARK(BM_PhysicsStepOf500CratesOnALevelOf2000Boxes)
    ->Arg(0)
    ->Arg(600)
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

// The step's own price with nothing moving: the Transform sync of 2000 static colliders.
void BM_PhysicsStepOfAStillLevelOf2000Boxes(benchmark::State& state) {
  Log::SetEcho(false);
  World world;
  Physics::Start();
  BuildLevel(world);
  for (auto _ : state) Physics::Simulate(0.02f);
  Physics::Stop();
}
BENCHMARK(BM_PhysicsStepOfAStillLevelOf2000Boxes)->Unit(benchmark::kMicrosecond);

// 10,000 rays of up to 60 m from head height in every direction; range(0) kinematic characters walk
// the level, which every query brings up to date first.
void BM_PhysicsTenThousandRaycasts(benchmark::State& state) {
  Log::SetEcho(false);
  World world;
  Physics::Start();
  BuildLevel(world);
  std::vector<GameObject*> walkers;
  for (int i = 0; i < state.range(0); ++i)
    walkers.push_back(PhysicsTestScene::Box(world, "Walker", {2.f * static_cast<float>(i), 1.f, 0.f},
                                            {0.6f, 1.8f, 0.6f}, 0.f, true));
  PhysicsTestScene::Step(1);
  Lcg random;
  std::vector<glm::vec3> origins, directions;
  for (int i = 0; i < 10000; ++i) {
    origins.emplace_back(random.Next(-45.f, 45.f), 1.6f, random.Next(-45.f, 45.f));
    directions.emplace_back(random.Next(-1.f, 1.f), random.Next(-0.3f, 0.1f), random.Next(-1.f, 1.f));
  }
  int64_t hits = 0;
  for (auto _ : state) {
    for (GameObject* w : walkers) w->transform.localPosition.z += 0.01f;
    RaycastHit hit;
    for (int i = 0; i < 10000; ++i)
      hits += Physics::Raycast(origins[i], directions[i], 60.f, Physics::kAllLayers, hit);
  }
  state.counters["hitShare"] =
      static_cast<double>(hits) / (10000.0 * static_cast<double>(state.iterations()));
  state.SetItemsProcessed(state.iterations() * 10000);
  Physics::Stop();
}
BENCHMARK(BM_PhysicsTenThousandRaycasts)->Arg(0)->Arg(20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tps
