// The HUD health readout: it follows the player's health by a share of the gap each update, fills its
// bar over 500, and runs the game's respawn checks with the shown value on every update.
#include <gtest/gtest.h>

#include "../testbed/KitTestFixture.h"

namespace tps {
namespace {

class KitHealthDisplayTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    player = Character("Player", 500);
    player->gameObject().tag = "Player";
    GameObject* hud = world.CreateGameObject("HUD");
    bar = world.CreateGameObject("Bar", hud)->AddComponent<Image>();
    display = hud->AddComponent<HealthDisplay>();
    display->bar = bar;
    Frames(1);  // found by its tag, shown at once
  }
  Health* player = nullptr;
  Image* bar = nullptr;
  HealthDisplay* display = nullptr;
};

TEST_F(KitHealthDisplayTest, TheShownValueClosesFourPercentOfTheGapEachUpdateWithTheDefaultStep) {
  EXPECT_EQ(display->Watched(), player);
  EXPECT_FLOAT_EQ(display->displayedHealth, 500);
  EXPECT_FLOAT_EQ(bar->fillAmount, 1);
  player->SetCurrentHealth(250);
  Frames(1);
  EXPECT_NEAR(display->displayedHealth, 490, 1e-3f);
  EXPECT_NEAR(bar->fillAmount, 0.98f, 1e-5f);
  display->smooth = false;
  Frames(1);
  EXPECT_FLOAT_EQ(display->displayedHealth, 250) << "not smooth: the value at once";
  display->SetDisplayed(100);
  EXPECT_NEAR(bar->fillAmount, 0.2f, 1e-6f);
}

TEST_F(KitHealthDisplayTest, RespawnChecksSeeEveryUpdateAndTheDelayedStepRunsTheGamesAction) {
  // The game's respawn rule in miniature: at 3 or less, once, respawn 5 s later.
  int checks = 0;
  double fellAt = -1;
  HealthDisplay::AddRespawnCheck("respawn", [&](HealthDisplay& d, float shown) {
    ++checks;
    if (shown <= 3 && !d.isRespawned) {
      d.isRespawned = true;
      fellAt = Time::time();
      d.Invoke("CanReSpawned", 5);
    }
  });
  double respawnedAt = -1;
  HealthDisplay::AddRespawnAction("refill", [&](HealthDisplay&) {
    respawnedAt = Time::time();
    player->SetCurrentHealth(500);
  });

  player->SetCurrentHealth(0);
  Frames(60);
  EXPECT_EQ(checks, 60) << "every update, changed or not";
  Run(1.5);
  ASSERT_GT(fellAt, 0) << "the readout reaches 3 about 2 s after a death from 500";
  EXPECT_NEAR(fellAt, 2.1, 0.05);
  EXPECT_TRUE(display->isRespawned);
  Run(5.1);
  EXPECT_NEAR(respawnedAt - fellAt, 5, 0.02);
  EXPECT_FALSE(display->isRespawned);
  EXPECT_FALSE(player->isDead);
}

}  // namespace
}  // namespace tps
