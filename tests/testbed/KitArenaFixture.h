#pragma once
// The world the kit's fighting tests run in: physics and navigation started on a fresh world, meshes
// cached in a folder of the test's own, every game hook registry empty, and the log kept quiet.
#include <cmath>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <unistd.h>

#include "kit/Health.h"
#include "kit/ShooterWeapon.h"
#include "kit/ShotHitRules.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"

namespace tps {

class KitArenaTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    ClearHooks();
    cache = std::filesystem::temp_directory_path() / ("tps-kit-arena-" + std::to_string(getpid()));
    NavMeshCache::SetFolder(cache);
    Physics::Start();
    Navigation::Start();
  }
  void TearDown() override {
    Navigation::Stop();
    Navigation::SetCrowdStep(0);
    Physics::Stop();
    ClearHooks();
    NavMeshCache::SetFolder({});
    std::filesystem::remove_all(cache);
  }
  static void ClearHooks() {
    Health::DeathRules().Clear();
    Health::DamageDisplays().Clear();
    ShotHitRules::Clear();
    ShooterWeapon::ReloadRules().Clear();
  }
  // The helpers build in the current world, so a case may run in a fresh world of its own.
  /// A block standing on y = 0 that collides and blocks (or carries) the navigation mesh.
  GameObject* Block(const std::string& name, const glm::vec3& base, const glm::vec3& size,
                    bool walkable = false) {
    GameObject* box = World::Current().CreateGameObject(name);
    box->transform.localPosition = base + glm::vec3(0.f, size.y * 0.5f, 0.f);
    box->AddComponent<BoxCollider>()->size = size;
    auto* source = box->AddComponent<NavMeshSource>();
    source->shape = "box";
    source->size = size;
    source->walkable = walkable;
    return box;
  }
  /// A walkable floor of `size` x `size` metres with its top at y = 0.
  GameObject* Floor(float size) {
    return Block("Floor", glm::vec3(0.f, -1.f, 0.f), glm::vec3(size, 1.f, size), true);
  }
  /// Whole 1/60 s frames covering `seconds`.
  void Run(double seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i)
      World::Current().Frame(1.0 / 60);
  }

  World world;
  std::filesystem::path cache;
};

}  // namespace tps
