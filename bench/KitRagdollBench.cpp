// Cost of ragdolls on part-built characters: 20 living soldiers walking with and without their limb
// bodies (kinematic bodies following the parts every step), and 20 soldiers falling limp at once and
// lying still over 3 s. Also one frame of the player: controller, camera with its sphere cast, aim ray
// and an automatic rifle firing.
#include <benchmark/benchmark.h>

#include <cmath>

#include "../tests/testbed/PhysicsTestScene.h"
#include "kit/CharacterMotor.h"
#include "kit/DeathRagdoll.h"
#include "kit/Health.h"
#include "kit/ShooterPlayerController.h"
#include "kit/ShooterWeapon.h"
#include "kit/ThirdPersonCamera.h"
#include "kit/WeaponEquip.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/Humanoid.h"

namespace tps {
namespace {

// Builds one soldier and hands back its Health, through which callers reach the object with
// gameObject(). The ragdoll flag only decides whether a DeathRagdoll is added; everything else is
// the same, so runs with and without it can be compared.
Health* Soldier(World& world, glm::vec3 at, bool ragdoll) {
  GameObject* soldier = world.CreateGameObject("Soldier");
  soldier->transform.localPosition = at;
  auto* health = soldier->AddComponent<Health>();
  health->deathType = DeathType::Ragdoll;
  BuildHumanoid(*soldier, HumanoidLook{});
  auto* capsule = soldier->AddComponent<CapsuleCollider>();
  capsule->radius = 0.4f;
  capsule->height = 1.8f;
  capsule->center = {0.f, 0.9f, 0.f};
  // The input is set once and not repeated per frame; the walking benchmark relies on it lasting
  // for the whole run.
  soldier->AddComponent<CharacterMotor>()->SetMoveInput({0.f, 1.f});
  if (ragdoll) soldier->AddComponent<DeathRagdoll>();
  return health;
}

// range(0): 1 with limb bodies, 0 without.
void BM_KitTwentySoldiersWalking(benchmark::State& state) {
  Log::SetEcho(false);
  World world;
  Physics::Start();
  // The box is 1 high and centred at -0.5, so its top lies at y = 0 and the soldiers start 0.05
  // above it.
  PhysicsTestScene::Box(world, "Floor", {0.f, -0.5f, 0.f}, {400.f, 1.f, 400.f});
  // Five columns and four rows, 3 apart: soldier 7 stands at x = 6, z = 3. With a capsule radius
  // of 0.4 that leaves 2.2 between neighbours.
  for (int i = 0; i < 20; ++i)
    Soldier(world, {3.f * static_cast<float>(i % 5), 0.05f, 3.f * static_cast<float>(i / 5)},
            state.range(0) != 0);
  // One frame runs before the clock starts, which keeps first-frame work out of the result.
  world.Frame(1.0 / 60);
  for (auto _ : state) world.Frame(1.0 / 60);
  Physics::Stop();
}
// Subtracting the 0 run from the 1 run gives what DeathRagdoll adds to a frame of twenty living
// soldiers.
BENCHMARK(BM_KitTwentySoldiersWalking)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A fall happens once per soldier, so each iteration builds a new world with the clock paused. The
// reported time covers all 180 frames of 1/60 s; divide it by the "frames" counter for the cost of
// one.
void BM_KitTwentyRagdollsFallingForThreeSeconds(benchmark::State& state) {
  Log::SetEcho(false);
  for (auto _ : state) {
    state.PauseTiming();
    World world;
    Physics::Start();
    PhysicsTestScene::Floor(world);
    std::vector<Health*> soldiers;
    for (int i = 0; i < 20; ++i)
      soldiers.push_back(Soldier(
          world, {-6.f + 3.f * static_cast<float>(i % 5), 0.05f, -6.f + 3.f * static_cast<float>(i / 5)},
          true));
    // Ten untimed frames let the soldiers start up and walk before they die.
    for (int i = 0; i < 10; ++i) world.Frame(1.0 / 60);
    // Health reaches zero while the clock is stopped, so this call itself is not counted, only the
    // frames that follow it.
    for (Health* soldier : soldiers) soldier->SetCurrentHealth(0);
    state.ResumeTiming();
    for (int i = 0; i < 180; ++i) world.Frame(1.0 / 60);
    state.PauseTiming();
    Physics::Stop();
    state.ResumeTiming();
  }
  state.counters["frames"] = 180;
}
BENCHMARK(BM_KitTwentyRagdollsFallingForThreeSeconds)->Unit(benchmark::kMillisecond);

void BM_KitPlayerFrameFiringAtADummy(benchmark::State& state) {
  Log::SetEcho(false);
  World world;
  Physics::Start();
  PhysicsTestScene::Box(world, "Floor", {0.f, -0.5f, 0.f}, {400.f, 1.f, 400.f});
  // A narrow post 2.5 from the player's start gives the camera's cast something close by to meet.
  PhysicsTestScene::Box(world, "Wall", {-1.5f, 1.f, -2.f}, {0.5f, 2.f, 0.5f});
  Health* health = Soldier(world, {0.f, 0.05f, 0.f}, true);
  GameObject* player = &health->gameObject();
  auto* controller = player->AddComponent<ShooterPlayerController>();
  ShooterActions actions;
  // The lambda captures this local by reference, so it has to outlive the frames. Nothing changes
  // it later: each read gets fire held and the same look input.
  actions.fireHeld = true;
  actions.look = {1.f, 0.f};
  controller->SetActionSource([&] { return actions; });
  GameObject* hands = world.CreateGameObject("Hands", player);
  hands->transform.localPosition = {0.25f, 1.4f, 0.3f};
  auto* rifle = world.CreateGameObject("Rifle", hands)->AddComponent<ShooterWeapon>();
  rifle->autoFire = true;
  rifle->fireRate = 10;
  rifle->reserveAmmo = -1;
  rifle->tracer = false;
  hands->AddComponent<WeaponEquip>();
  GameObject* eye = world.CreateGameObject("MainCamera");
  eye->AddComponent<Camera>();
  auto* view = eye->AddComponent<ThirdPersonCamera>();
  // The link goes both ways: the camera needs its target and the controller needs the camera.
  view->target = player;
  controller->camera = view;
  // Steps of 0.785 radians, about an eighth of a turn, put the dummies on a ring of radius 10:
  // number 2 stands near x = 10, z = 0.
  for (int i = 0; i < 8; ++i) {
    float a = static_cast<float>(i) * 0.785f;
    GameObject* dummy =
        PhysicsTestScene::Box(world, "Dummy", {10.f * std::sin(a), 1.f, 10.f * std::cos(a)}, {1.f, 2.f, 1.f});
    dummy->tag = "Enemy";
    dummy->AddComponent<Health>()->maxHealth = 1 << 30;
  }
  world.Frame(1.0 / 60);
  for (auto _ : state) world.Frame(1.0 / 60);
  // A total since the rifle was made, the untimed frame included, so it grows with the iteration
  // count.
  state.counters["shots"] = static_cast<double>(rifle->shotsFired());
  Physics::Stop();
}
BENCHMARK(BM_KitPlayerFrameFiringAtADummy)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tps
