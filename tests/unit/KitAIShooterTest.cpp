// Bots that fight: the nearest living target in reach, shooting only within range and sight, and
// silence once the bot or its target is dead.
#include <gtest/gtest.h>

#include "../testbed/KitTestFixture.h"
#include "platform/kit/AIShooter.h"

namespace tps {
namespace {

class KitAIShooterTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    bot = Character("Bot", 100);
    gun = world.CreateGameObject("Gun", &bot->gameObject())->AddComponent<ShooterWeapon>();
    gun->damage = 10;
    gun->fireRate = 2;
    gun->magazineSize = gun->ammoInMagazine = 100;
    ai = bot->gameObject().AddComponent<AIShooter>();
    ai->attackRange = 15;
    ai->detectRange = 30;
  }
  /// A target character with a hit sphere round its chest.
  Health* Foe(const std::string& name, glm::vec3 at, const std::string& tag = "Player") {
    Health* foe = Character(name, 1000, at);
    foe->gameObject().tag = tag;
    Target(name + "Body", tag, at + glm::vec3(0.f, 1.2f, 0.f), &foe->gameObject());
    return foe;
  }
  Health* bot = nullptr;
  ShooterWeapon* gun = nullptr;
  AIShooter* ai = nullptr;
};

TEST_F(KitAIShooterTest, ItShootsTheNearestTargetInRangeAtItsWeaponsRate) {
  Health* near = Foe("Near", {0.f, 0.f, 10.f});
  Health* far = Foe("Far", {0.f, 0.f, -12.f});
  Run(1);
  EXPECT_EQ(ai->state(), AIShooterState::Attack);
  EXPECT_EQ(ai->target(), &near->gameObject());
  EXPECT_EQ(near->currentHealth, 1000 - 2 * 10) << "two shots a second";
  EXPECT_EQ(far->currentHealth, 1000);
  EXPECT_NEAR(bot->transform().EulerAngles().y, 0.f, 1.f) << "turned to face it";
}

TEST_F(KitAIShooterTest, OutOfRangeOrBehindCoverItChasesWithoutShooting) {
  Health* foe = Foe("Foe", {0.f, 0.f, 20.f});
  Run(0.5);
  EXPECT_EQ(ai->state(), AIShooterState::Chase) << "20 m: seen, not yet in range";
  Target("Crate", "Untagged", {0.f, 1.35f, 5.f}, nullptr, 1.f);
  foe->transform().SetPosition({0.f, 0.f, 10.f});
  foe->gameObject().Find("FoeBody")->transform.SetPosition({0.f, 1.2f, 10.f});
  Run(0.5);
  EXPECT_EQ(ai->state(), AIShooterState::Chase) << "in range but behind the crate";
  EXPECT_EQ(gun->shotsFired(), 0);
  EXPECT_EQ(foe->currentHealth, 1000);
}

TEST_F(KitAIShooterTest, ItTurnsToTheNextTargetWhenOneDiesAndStopsWhenItDies) {
  Health* first = Foe("First", {0.f, 0.f, 5.f}, "CompanionAI");
  Health* second = Foe("Second", {8.f, 0.f, 0.f});
  ai->targetTags = {"Player", "CompanionAI"};
  Run(0.2);
  EXPECT_EQ(ai->target(), &first->gameObject());
  first->SetCurrentHealth(0);
  Run(0.5);
  EXPECT_EQ(ai->target(), &second->gameObject());
  EXPECT_LT(second->currentHealth, 1000);
  bot->SetCurrentHealth(0);
  int fired = gun->shotsFired();
  Run(1);
  EXPECT_EQ(ai->state(), AIShooterState::Dead);
  EXPECT_EQ(gun->shotsFired(), fired);
}

}  // namespace
}  // namespace tps
