// The player's hands: shots go from the muzzle to what the centre of the view is on and kill a dummy,
// the auto-fire switch shoots while the view is on an enemy, reloads, weapon switches by slot and
// cycle (with the held weapon's look following), grenades thrown along the view, and no input at all
// while dead or paused.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "../testbed/PlayerTestFixture.h"
#include "kit/Grenade.h"
#include "kit/GrenadeThrower.h"
#include "kit/HeldWeaponLook.h"
#include "kit/WeaponEquip.h"
#include "platform/render/Humanoid.h"
#include "platform/render/MeshRenderer.h"

namespace tps {
namespace {

class KitPlayerCombatTest : public PlayerTest {
 protected:
  // A part-built player carrying a pistol (slot 0), a rifle (1, automatic) and a shotgun (2), and
  // a dummy with 100 health 8 m ahead, right in the view's centre.
  void SetUp() override {
    PlayerTest::SetUp();
    BuildHumanoid(*player, HumanoidLook{});
    GameObject* hands = world.CreateGameObject("Hands", player);
    hands->transform.localPosition = {0.25f, 1.4f, 0.3f};
    struct Gun {
      int slot;
      int damage;
      float fireRate;
      bool autoFire;
      int pellets;
    };
    for (const Gun& g : {Gun{0, 25, 5, false, 1}, Gun{1, 10, 10, true, 1}, Gun{2, 8, 1, false, 6}}) {
      GameObject* object = world.CreateGameObject("Slot" + std::to_string(g.slot), hands);
      auto* gun = object->AddComponent<ShooterWeapon>();
      gun->inMissionId = g.slot;
      gun->damage = g.damage;
      gun->fireRate = g.fireRate;
      gun->autoFire = g.autoFire;
      gun->pellets = g.pellets;
      gun->magazineSize = gun->ammoInMagazine = 30;
      gun->tracer = false;
    }
    equip = hands->AddComponent<WeaponEquip>();
    equip->EquipedWeaponByID(1);
    look = player->AddComponent<HeldWeaponLook>();
    dummy = PhysicsTestScene::Box(world, "Dummy", {0.5f, 1.f, 8.f}, {1.f, 2.f, 1.f});
    dummy->tag = "Enemy";
    target = dummy->AddComponent<Health>();
    Frames(1);
  }
  MeshRenderer* HeldPart() const {
    return player->Find("Body/ArmR/ForearmR/WeaponSocket/Weapon")->GetComponent<MeshRenderer>();
  }
  MeshRenderer* Detail(const char* name) const {
    return HeldPart()->gameObject().Find(name)->GetComponent<MeshRenderer>();
  }

  WeaponEquip* equip = nullptr;
  HeldWeaponLook* look = nullptr;
  GameObject* dummy = nullptr;
  Health* target = nullptr;
};

TEST_F(KitPlayerCombatTest, HeldFireAimsFromTheMuzzleAtTheViewsCentreAndKillsTheDummy) {
  EXPECT_NEAR(controller->aimPoint().z, 7.5f, 0.01f) << "the view's centre is on the dummy's face";
  EXPECT_TRUE(controller->aimOnEnemy());
  ShooterWeapon* rifle = equip->currentWeapon();
  int shotsToKill = 0;
  target->AddDeadListener([&](GameObject&) { shotsToKill = rifle->shotsFired(); });
  actions.fireHeld = true;
  Run(1.2);
  EXPECT_TRUE(target->isDead) << target->currentHealth << " health left after " << rifle->shotsFired();
  EXPECT_EQ(shotsToKill, 10) << "every round of 10 struck";
  ASSERT_FALSE(rifle->lastShots().empty());
  const Shot& shot = rifle->lastShots().front();
  EXPECT_NEAR(glm::length(shot.origin - rifle->transform().Position()), 0.f, 1e-3f) << "from the muzzle";
  glm::vec3 toAim = glm::normalize(controller->aimPoint() - shot.origin);
  EXPECT_GT(glm::dot(shot.direction, toAim), 0.9999f) << "toward the aim point, not along the view";

  // A single-shot weapon fires once a press; reload refills it.
  actions = ShooterActions{};
  actions.weaponSlotPressed = 0;
  Frames(1);
  ShooterWeapon* pistol = equip->currentWeapon();
  ASSERT_EQ(pistol->inMissionId, 0);
  actions.firePressed = true;
  actions.fireHeld = true;
  Run(1);
  EXPECT_EQ(pistol->shotsFired(), 1) << "held, it does not repeat";
  actions = ShooterActions{};
  actions.reloadPressed = true;
  Frames(1);
  EXPECT_TRUE(pistol->isReloading());
  Run(1.1);
  EXPECT_EQ(pistol->ammoInMagazine, 30);
}

TEST_F(KitPlayerCombatTest, WhatIsBetweenTheCameraAndThePlayerIsNotAimedAt) {
  // A post right behind the player, in the camera's line of sight but not pulling it in (its sphere
  // cast runs from the pivot, beside the post).
  GameObject* post = PhysicsTestScene::Box(
      world, "Post", view->transform().Position() + glm::vec3(0.f, 0.f, 1.f), {0.1f, 0.1f, 0.1f});
  post->tag = "Enemy";
  Frames(1);
  EXPECT_NEAR(controller->aimPoint().z, 7.5f, 0.01f) << "still on the dummy";
}

TEST_F(KitPlayerCombatTest, AutoFireShootsOnlyWhileTheViewIsOnAnEnemy) {
  actions.weaponSlotPressed = 0;  // the pistol: auto-fire repeats it at its rate
  Run(0.5);
  ShooterWeapon* pistol = equip->currentWeapon();
  EXPECT_EQ(pistol->shotsFired(), 0) << "switch off: nothing without the trigger";
  controller->autoFireEnabled = true;
  Run(0.5);
  EXPECT_NEAR(pistol->shotsFired(), 3, 1) << "5 a second";
  EXPECT_LT(target->currentHealth, 100);
  view->SetYaw(90);
  Frames(1);
  EXPECT_FALSE(controller->aimOnEnemy());
  int fired = pistol->shotsFired();
  Run(0.5);
  EXPECT_EQ(pistol->shotsFired(), fired) << "the view left the enemy";
  EXPECT_FALSE(pistol->triggerHeld());
}

TEST_F(KitPlayerCombatTest, SlotsAndCyclingSwitchTheWeaponAndTheHeldModelFollows) {
  EXPECT_EQ(look->shownClass(), WeaponClass::Rifle);
  float rifleLength = HeldPart()->size.z;
  struct Step {
    int slot;
    int cycle;
    int expected;
    WeaponClass shown;
  };
  const Step steps[] = {
      {2, 0, 2, WeaponClass::Shotgun}, {-1, +1, 0, WeaponClass::Pistol}, {-1, -1, 2, WeaponClass::Shotgun},
      {7, 0, 2, WeaponClass::Shotgun},  // no weapon in slot 7: the shotgun stays, quietly
      {1, 0, 1, WeaponClass::Rifle},
  };
  for (const Step& step : steps) {
    actions.weaponSlotPressed = step.slot;
    actions.weaponCycle = step.cycle;
    Frames(1);
    EXPECT_EQ(equip->currentSlot(), step.expected) << "slot " << step.slot << " cycle " << step.cycle;
    EXPECT_EQ(look->shownClass(), step.shown);
    EXPECT_NEAR(HeldPart()->size.z, HeldWeaponLook::ShapeOf(step.shown).size.z, 1e-4f);
    // A magazine before the grip on the guns that have one; the barrel always out of the front.
    EXPECT_EQ(Detail("Magazine")->enabled(), step.shown == WeaponClass::Rifle ||
                                                 step.shown == WeaponClass::Smg ||
                                                 step.shown == WeaponClass::Sniper);
    EXPECT_GT(Detail("Barrel")->gameObject().transform.localPosition.z, 0.5f * HeldPart()->size.z);
  }
  EXPECT_FALSE(Log::Contains("has no weapon"));
  EXPECT_LT(HeldWeaponLook::ShapeOf(WeaponClass::Pistol).size.z, rifleLength);
  EXPECT_TRUE(HeldPart()->enabled());
  equip->Unequip();
  EXPECT_FALSE(HeldPart()->enabled()) << "nothing in hand, nothing shown";
  EXPECT_FALSE(Detail("Barrel")->enabled());
  EXPECT_FALSE(Detail("Grip")->enabled());
}

TEST_F(KitPlayerCombatTest, NeitherADeadPlayerNorAPausedGameTakesInput) {
  auto* thrower = player->AddComponent<GrenadeThrower>();
  Frames(1);
  ShooterWeapon* rifle = equip->currentWeapon();
  struct Case {
    const char* what;
    void (*stop)(Health&);
  };
  const Case cases[] = {
      {"paused", [](Health&) { Time::SetTimeScale(0); }},
      {"dead", [](Health& h) { h.SetCurrentHealth(0); }},
  };
  for (const Case& c : cases) {
    c.stop(*health);
    float yaw = view->yaw();
    glm::vec3 feet = Feet();
    actions.move = {0.f, 1.f};
    actions.fireHeld = actions.firePressed = actions.grenadePressed = true;
    actions.look = {300.f, 0.f};
    actions.weaponSlotPressed = 0;
    Frames(10);
    EXPECT_EQ(rifle->shotsFired(), 0) << c.what;
    EXPECT_EQ(thrower->count, thrower->maxCount) << c.what;
    EXPECT_EQ(view->yaw(), yaw) << c.what;
    EXPECT_EQ(equip->currentSlot(), 1) << c.what;
    EXPECT_NEAR(glm::length(Feet() - feet), 0.f, 1e-3f) << c.what;
    Time::SetTimeScale(1);
    actions = ShooterActions{};
  }
}

TEST_F(KitPlayerCombatTest, AGrenadeGoesAlongTheViewAndLowersTheCount) {
  auto* thrower = player->AddComponent<GrenadeThrower>();
  thrower->count = 2;
  Frames(1);
  actions.grenadePressed = true;
  Frames(1);
  EXPECT_EQ(thrower->count, 1);
  std::vector<Grenade*> thrown = FindObjectsOfType<Grenade>();
  ASSERT_EQ(thrown.size(), 1u);
  glm::vec3 flight = thrown.front()->velocity;
  EXPECT_GT(flight.z, 0.9f * glm::length(glm::vec2(flight.x, flight.z))) << "toward the view";
  EXPECT_GT(flight.y, 0.f) << "lobbed";
  for (int i = 0; i < 3; ++i) {
    actions.grenadePressed = true;
    Frames(1);
  }
  EXPECT_EQ(thrower->count, 0);
  EXPECT_LE(FindObjectsOfType<Grenade>().size(), 2u) << "none thrown once the count is out";
}

}  // namespace
}  // namespace tps
