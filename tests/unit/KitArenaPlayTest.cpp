// The arena as a person plays it and as --autoplay proves it: a look unit turns the AI player's view
// and the real camera alike, the AI player driving the real controller beats a default bot one on
// one, and a person's player holds its rifle, falls limp, is counted and comes back.
#include <gtest/gtest.h>

#include <cmath>

#include "../testbed/KitArenaFixture.h"
#include "../testbed/PlayerTestFixture.h"
#include "kit/AIPlayerDriver.h"
#include "kit/ArenaHud.h"
#include "kit/ArenaKillFeed.h"
#include "kit/ArenaPause.h"
#include "kit/ArenaPlayer.h"
#include "kit/ArenaReferee.h"
#include "kit/DeathRagdoll.h"
#include "kit/HeldWeaponLook.h"
#include "kit/TestArena.h"
#include "platform/input/Input.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"

namespace tps {
namespace {

using KitAIPlayerLookTest = PlayerTest;

// A foe 45 degrees to the right and above: the AI player asks for look units, the camera turns by
// them; both must end on the foe with the same view (the AI's pitch is positive up, the camera's down).
TEST_F(KitAIPlayerLookTest, ALookUnitTurnsTheAIsViewAndTheCameraAlike) {
  GameObject* foe = PhysicsTestScene::Box(world, "Foe", {6.f, 3.f, 6.f}, {1.f, 2.f, 1.f});
  foe->tag = "Enemy";
  foe->AddComponent<Health>();
  auto* driver = player->AddComponent<AIPlayerDriver>();
  driver->drive = false;
  driver->minDistance = 0;  // it stands and looks
  controller->SetActionSource([driver] { return driver->NextActions(); });
  // Where the foe is from where the player stands now (it strafes while it fights).
  auto onFoe = [&] {
    glm::vec3 to = foe->transform.Position() + glm::vec3(0.f, driver->aimHeight, 0.f) -
                   (player->transform.Position() + glm::vec3(0.f, driver->eyeHeight, 0.f));
    return glm::vec2(glm::degrees(std::atan2(to.x, to.z)),
                     glm::degrees(std::atan2(to.y, std::hypot(to.x, to.z))));
  };
  EXPECT_GT(onFoe().x, 40.f);
  EXPECT_GT(onFoe().y, 10.f);
  Run(1.5);
  EXPECT_NEAR(view->yaw(), onFoe().x, 3.f) << "turned right onto the foe";
  EXPECT_NEAR(view->pitch(), -onFoe().y, 3.f) << "looking up at it";
  EXPECT_NEAR(view->yaw(), driver->viewYaw(), 0.5f) << "the camera turned as far as the AI meant";
  EXPECT_NEAR(view->pitch(), -driver->viewPitch(), 0.5f);

  // The game's sensitivity changes the camera's rates; told them, the AI asks for looks to match.
  view->horizontalSpeed = 0.4f;
  view->verticalSpeed = 0.05f;
  view->SetYaw(20);
  view->SetPitch(20);
  controller->SetActionSource([driver, this] {
    driver->MatchView(*view);
    return driver->NextActions();
  });
  Run(1.5);
  EXPECT_NEAR(view->yaw(), onFoe().x, 3.f);
  EXPECT_NEAR(view->pitch(), -onFoe().y, 3.f);
}

// The AI player through the real controller and camera (as --autoplay plays), with the bots' own
// health, against one default bot; nobody respawns.
class KitArenaPlayTest : public KitArenaTest {
 protected:
  struct Outcome {
    bool playerWon = false;
    int frames = 0;
  };
  Outcome Duel(World& in, uint32_t seed) {
    ArenaOptions options;
    options.teamA = 0;
    options.teamB = 1;
    options.player = true;
    options.playerHealth = options.botHealth;
    options.respawnDelay = -1;
    options.seed = seed;
    ArenaReferee& referee = TestArena::Build(in, options);
    ArenaPlayerRig rig = ArenaPlayer::Take(in, referee, true);
    EXPECT_FALSE(rig.driver->drive) << "the controller plays, not the driver";
    Outcome outcome;
    while (outcome.frames < 120 * 60 && referee.alive(0) > 0 && referee.alive(1) > 0) {
      in.Frame(1.0 / 60);
      ++outcome.frames;
    }
    outcome.playerWon = referee.alive(0) == 1 && referee.alive(1) == 0;
    return outcome;
  }
};

TEST_F(KitArenaPlayTest, TheAIPlayerThroughTheControllerBeatsADefaultBotInMostSeeds) {
  int wins = 0;
  std::string record;
  for (uint32_t seed = 1; seed <= 5; ++seed) {
    World fresh;
    Physics::Start();
    Navigation::Start();
    Outcome outcome = Duel(fresh, seed);
    wins += outcome.playerWon ? 1 : 0;
    record += " seed " + std::to_string(seed) + (outcome.playerWon ? " won" : " lost") + " in " +
              std::to_string(outcome.frames) + " frames;";
    if (seed == 1) {
      World replay;
      Physics::Start();
      Navigation::Start();
      Outcome again = Duel(replay, seed);
      EXPECT_EQ(again.playerWon, outcome.playerWon) << "the same seed gives the same duel";
      EXPECT_EQ(again.frames, outcome.frames);
      Navigation::Stop();
      Physics::Stop();
    }
    Navigation::Stop();
    Physics::Stop();
  }
  EXPECT_GE(wins, 4) << record;
  Physics::Start();
  Navigation::Start();
}

TEST_F(KitArenaPlayTest, APersonsPlayerHoldsItsRifleFallsLimpIsCountedAndComesBack) {
  ArenaOptions options;
  options.teamA = 0;
  options.teamB = 1;
  options.player = true;
  ArenaReferee& referee = TestArena::Build(world, options);
  ArenaPlayerRig rig = ArenaPlayer::Take(world, referee, false);
  ASSERT_NE(rig.player, nullptr);
  EXPECT_FALSE(rig.driver->enabled()) << "a person plays";
  auto* feed = referee.gameObject().AddComponent<ArenaKillFeed>();
  feed->out = nullptr;
  ArenaHud& hud = ArenaHud::Build(world, *rig.player->GetComponent<Health>(), *feed);
  Run(0.1);
  EXPECT_EQ(Camera::Main(), rig.camera->gameObject().GetComponent<Camera>());
  auto* look = rig.player->GetComponent<HeldWeaponLook>();
  ASSERT_TRUE(look && look->isShown());
  EXPECT_EQ(look->shownClass(), WeaponClass::Rifle);
  Label* number = world.FindByPath("HUD/Health/Value")->GetComponent<Label>();
  EXPECT_EQ(number->text, "500");

  // Shot dead by the bot: limp at once, one kill for side B, back on its feet after the respawn delay.
  Damage shot;
  shot.value = 1000;
  shot.sender = referee.fighter(1);
  rig.player->GetComponent<Health>()->TakeDamage(shot);
  Run(0.1);
  auto* ragdoll = rig.player->GetComponent<DeathRagdoll>();
  EXPECT_TRUE(ragdoll->isLimp());
  EXPECT_EQ(feed->playerDeaths(), 1);
  EXPECT_EQ(feed->sideKills(1), 1);
  EXPECT_NE(feed->lastLine().find("B1 shot Player"), std::string::npos) << feed->lastLine();
  EXPECT_NE(hud.score->text.find("1 Red"), std::string::npos) << hud.score->text;
  EXPECT_EQ(hud.down->text, "You are down: back in 4 s");
  Run(referee.respawnDelay);
  EXPECT_FALSE(rig.player->GetComponent<Health>()->isDead);
  EXPECT_TRUE(rig.player->activeInHierarchy());
  EXPECT_FALSE(ragdoll->isLimp());
  EXPECT_FALSE(hud.down->gameObject().activeSelf());

  // Esc stops the game's time and lets the mouse go; a click plays on and takes it back.
  auto* pause = referee.gameObject().AddComponent<ArenaPause>();
  pause->hud = &hud;
  Run(0.1);
  EXPECT_TRUE(Input::CursorLocked());
  auto frameWith = [this](auto press) {
    press(true);
    world.Frame(1.0 / 60);
    Input::EndFrame();
    press(false);
    world.Frame(1.0 / 60);
    Input::EndFrame();
  };
  frameWith([](bool down) { Input::SetKeyHeld(Key::Escape, down); });
  EXPECT_TRUE(pause->isPaused());
  EXPECT_EQ(Time::timeScale(), 0.f);
  EXPECT_FALSE(Input::CursorLocked());
  EXPECT_TRUE(hud.paused->gameObject().activeSelf());
  frameWith([](bool down) { Input::SetMouseButtonHeld(0, down); });
  EXPECT_FALSE(pause->isPaused());
  EXPECT_EQ(Time::timeScale(), 1.f);
  EXPECT_TRUE(Input::CursorLocked());
  EXPECT_FALSE(hud.paused->gameObject().activeSelf());
  world.DestroyImmediate(&referee.gameObject());
  EXPECT_FALSE(Input::CursorLocked()) << "the arena gone, the mouse is free";
}

}  // namespace
}  // namespace tps
