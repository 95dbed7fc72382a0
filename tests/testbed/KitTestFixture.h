#pragma once
// The world the kit's unit tests run in: a fresh world, every game hook registry empty, shots cast
// against KitTestTarget spheres, the random source seeded, and the log kept quiet.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "KitTestProbe.h"
#include "KitTestTarget.h"
#include "kit/GrenadeCountDisplay.h"
#include "kit/Health.h"
#include "kit/HealthDisplay.h"
#include "kit/ShooterWeapon.h"
#include "kit/ShotHitRules.h"
#include "kit/ShotResolver.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/time/Time.h"

namespace tps {

class KitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    Random::Seed(7);
    ClearHooks();
    KitTestProbe::Journal().clear();
    KitTestTarget::Install();
  }
  void TearDown() override {
    ClearHooks();
    ShotResolver::ResetCaster();
    Time::SetTimeScale(1);
  }
  static void ClearHooks() {
    Health::DeathRules().Clear();
    Health::DamageDisplays().Clear();
    ShotHitRules::Clear();
    ShooterWeapon::ReloadRules().Clear();
    GrenadeCountDisplay::UpdateHooks().Clear();
    HealthDisplay::RespawnChecks().Clear();
    HealthDisplay::RespawnActions().Clear();
  }

  // The helpers build in the current world, so a case may run in a fresh world of its own.
  /// A character with a Health, standing at `position`.
  Health* Character(const std::string& name, int health = 100, glm::vec3 position = glm::vec3(0.f)) {
    GameObject* object = World::Current().CreateGameObject(name);
    object->transform.localPosition = position;
    auto* h = object->AddComponent<Health>();
    h->maxHealth = health;
    h->currentHealth = health;
    return h;
  }
  /// A sphere the test caster finds, under `parent` (or at the root), with a tag.
  GameObject* Target(const std::string& name, const std::string& tag, glm::vec3 position,
                     GameObject* parent = nullptr, float radius = 0.5f) {
    GameObject* object = World::Current().CreateGameObject(name, parent);
    object->tag = tag;
    object->transform.SetPosition(position);
    object->AddComponent<KitTestTarget>()->radius = radius;
    return object;
  }
  /// Whole 1/60 s frames covering `seconds`.
  void Run(double seconds) {
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i)
      World::Current().Frame(1.0 / 60);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Current().Frame(1.0 / 60);
  }

  World world;
};

}  // namespace tps
