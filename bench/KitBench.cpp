// Cost of a team fight's gunfire: 8 bots on physics, each firing a shotgun blast (8 pellets) at a ring
// of targets with health, hit rules and death rules registered as the game fills them.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "../tests/testbed/PhysicsTestScene.h"
#include "kit/Health.h"
#include "kit/ShooterWeapon.h"
#include "kit/ShotHitRules.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/physics/Physics.h"

namespace tps {
namespace {

void BM_KitShotgunVolley(benchmark::State& state) {
  Log::SetEcho(false);
  World world;
  Physics::Start();
  PhysicsTestScene::Floor(world);
  int hits = 0;
  ShotHitRules::Add("Enemy", [&](const ShotHit& hit) {
    ++hits;
    if (Health* own = hit.OwnHealth()) hit.CopyIdentityTo(*own);
  });
  std::vector<ShooterWeapon*> guns;
  for (int i = 0; i < 8; ++i) {
    float a = static_cast<float>(i) * 0.785f;
    GameObject* target = PhysicsTestScene::Box(world, "Target", {8.f * std::sin(a), 1.f, 8.f * std::cos(a)},
                                               glm::vec3(1.f, 2.f, 1.f));
    target->tag = "Enemy";
    auto* health = target->AddComponent<Health>();
    health->maxHealth = health->currentHealth = 1 << 30;
    GameObject* bot = world.CreateGameObject("Bot");
    auto* gun = world.CreateGameObject("Gun", bot)->AddComponent<ShooterWeapon>();
    gun->pellets = 8;
    gun->spread = 5;
    gun->damage = 12;
    // No cooldown: the benchmark measures the shots, not the clock.
    gun->fireRate = 1e9f;
    gun->magazineSize = gun->ammoInMagazine = 1 << 30;
    gun->SetAim({0.f, 1.f, 0.f}, {std::sin(a), 0.f, std::cos(a)});
    guns.push_back(gun);
  }
  for (auto _ : state) {
    for (ShooterWeapon* gun : guns) gun->FireForward();
    world.Frame(1.0 / 60);
  }
  state.SetItemsProcessed(state.iterations() * 64);
  state.counters["logLines"] = static_cast<double>(Log::Lines().size());
  state.counters["hitsPerVolley"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
  ShotHitRules::Clear();
  Physics::Stop();
}
BENCHMARK(BM_KitShotgunVolley)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tps
