// The AI player as an action source: what it asks for (look, move, fire, reload) from what it sees,
// in the view's terms a player controller reads, and nothing at all when it stands still.
#include <gtest/gtest.h>

#include <cmath>

#include "../testbed/KitTestFixture.h"
#include "kit/AIPlayerDriver.h"
#include "kit/CharacterMotor.h"

namespace tps {
namespace {

// Three of the four cases leave the driver's own driving off and pull its actions through Ask,
// which advances the world a frame, takes that frame's actions, sums the look they ask for and
// notes if fire was ever held. The last case turns driving on and lets the world's frames move the
// motor and fire the gun. All share one player carrying gun, motor and driver, rebuilt by SetUp,
// and foes tagged Enemy that must be placed before the frames run.
class KitAIPlayerDriverTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    player = Character("Player", 500);
    player->gameObject().tag = "Player";
    gun = world.CreateGameObject("Gun", &player->gameObject())->AddComponent<ShooterWeapon>();
    gun->magazineSize = gun->ammoInMagazine = 30;
    gun->autoFire = true;
    gun->fireRate = 10;
    motor = player->gameObject().AddComponent<CharacterMotor>();
    driver = player->gameObject().AddComponent<AIPlayerDriver>();
    driver->drive = false;
  }
  Health* Foe(glm::vec3 at) {
    Health* foe = Character("Foe", 1000, at);
    foe->gameObject().tag = "Enemy";
    Target("FoeBody", "Enemy", at + glm::vec3(0.f, 1.2f, 0.f), &foe->gameObject());
    return foe;
  }
  /// Frames in which the test, as the controller would, asks for the actions and keeps the latest.
  ShooterActions Ask(double seconds) {
    ShooterActions a;
    // Rounded, so a product that lands just under a whole number costs no frame: 0.1 s gives 6
    // frames, 1.5 s gives 90.
    for (int i = 0, n = static_cast<int>(std::lround(seconds * 60)); i < n; ++i) {
      World::Current().Frame(1.0 / 60);
      a = driver->NextActions();
      looked += a.look;
      fired = fired || a.fireHeld;
    }
    return a;
  }

  Health* player = nullptr;
  ShooterWeapon* gun = nullptr;
  CharacterMotor* motor = nullptr;
  AIPlayerDriver* driver = nullptr;
  glm::vec2 looked{0.f};
  bool fired = false;
};

TEST_F(KitAIPlayerDriverTest, ItTurnsTheViewToAFoeAndFiresOnlyOnceOnTarget) {
  Foe({8.f, 0.f, 8.f});  // 45 degrees to the right, 11 m
  ShooterActions first = driver->NextActions();
  EXPECT_FALSE(first.fireHeld) << "not yet seen, not yet aimed";
  Ask(1.5);
  EXPECT_NEAR(driver->viewYaw(), 45.f, 3.f);
  // Look units times degrees per unit give degrees. The first call's look is not in this sum,
  // which starts with Ask.
  EXPECT_NEAR(looked.x * driver->lookDegreesPerUnit, 45.f, 3.f) << "the look it asked adds up to the turn";
  EXPECT_TRUE(driver->seesTarget());
  EXPECT_TRUE(fired);
  EXPECT_EQ(motor->moveInput(), glm::vec2(0.f)) << "as an action source it applies nothing itself";
  EXPECT_EQ(gun->shotsFired(), 0);
}

TEST_F(KitAIPlayerDriverTest, ItClosesInOnAFarFoeAndBacksOffFromANearOne) {
  Foe({0.f, 0.f, 30.f});
  ShooterActions far = Ask(1);
  EXPECT_GT(far.move.y, 0.9f) << "straight ahead, toward it";
  EXPECT_TRUE(far.run || driver->seesTarget());
  World fresh;
  // SetUp points the four members at new objects but leaves looked and fired as they were, so this
  // case checks only the returned actions.
  SetUp();
  Foe({0.f, 0.f, 3.f});
  ShooterActions near = Ask(1);
  EXPECT_LT(near.move.y, -0.9f) << "backing away";
}

TEST_F(KitAIPlayerDriverTest, ItReloadsWhenEmptyAndAsksNothingWhenStandingStill) {
  gun->ammoInMagazine = 0;
  // Ask returns the last frame's actions, so the reload must still be asked for on the sixth
  // frame.
  EXPECT_TRUE(Ask(0.1).reloadPressed);

  driver->skill = static_cast<int>(AIPlayerSkillLevel::StandStill);
  Foe({0.f, 0.f, 8.f});
  ShooterActions idle = Ask(2);
  EXPECT_EQ(idle.move, glm::vec2(0.f));
  // The sum also covers the 0.1 s before the foe existed, so no look may be asked for in either
  // stretch.
  EXPECT_EQ(looked, glm::vec2(0.f));
  EXPECT_FALSE(fired);
}

TEST_F(KitAIPlayerDriverTest, DrivingItselfItMovesTheMotorAndShoots) {
  driver->drive = true;
  Health* foe = Foe({0.f, 0.f, 10.f});
  Run(2);
  EXPECT_NE(motor->moveInput(), glm::vec2(0.f)) << "strafing";
  EXPECT_NEAR(motor->viewYaw, driver->viewYaw(), 1e-3f);
  EXPECT_GT(gun->shotsFired(), 0);
  EXPECT_LT(foe->currentHealth, 1000);
}

}  // namespace
}  // namespace tps
