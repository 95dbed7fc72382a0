// The arena built by code: both sides of a 4 v 4 fight score and the fight goes on through respawns,
// the same seed gives the same fight, and the balance rule: default bots beat a player who stands still
// and lose to one who plays well.
#include <gtest/gtest.h>

#include "../testbed/KitArenaFixture.h"
#include "kit/AIPlayerDriver.h"
#include "kit/AIShooter.h"
#include "kit/ArenaReferee.h"
#include "kit/TestArena.h"
#include "platform/time/Time.h"

namespace tps {
namespace {

TEST_F(KitArenaTest, FourVersusFourScoresOnBothSidesAndGoesOnThroughRespawns) {
  // Steering every frame, and at the game's 30 Hz with the bots coasting between steps.
  for (float step : {0.f, Navigation::kGameCrowdStep}) {
    SCOPED_TRACE("crowd step " + std::to_string(step));
    World fresh;
    Physics::Start();
    Navigation::Start();
    Navigation::SetCrowdStep(step);
    ArenaReferee& referee = TestArena::Build(fresh, ArenaOptions{});
    ASSERT_EQ(referee.fighterCount(), 8);
    Run(60);
    EXPECT_GT(referee.kills(0), 4);
    EXPECT_GT(referee.kills(1), 4);
    EXPECT_GT(referee.alive(0) + referee.alive(1), 0);
    EXPECT_GT(referee.botSeconds(), 8 * 60 * 0.3) << "the dead come back";
    EXPECT_LT(referee.stuckSeconds(), referee.botSeconds() * 0.01);
    Navigation::Stop();
    Physics::Stop();
  }
  Physics::Start();
  Navigation::Start();
}

TEST_F(KitArenaTest, TheSameSeedGivesTheSameFight) {
  auto fight = [](uint32_t seed) {
    World fresh;
    Physics::Start();
    Navigation::Start();
    ArenaOptions options;
    options.seed = seed;
    ArenaReferee& referee = TestArena::Build(fresh, options);
    for (int i = 0; i < 20 * 60; ++i) fresh.Frame(1.0 / 60);
    glm::vec3 where = referee.fighter(0)->transform.Position();
    std::string result = std::to_string(referee.kills(0)) + ":" + std::to_string(referee.kills(1)) + " at " +
                         std::to_string(where.x) + "," + std::to_string(where.z);
    Navigation::Stop();
    Physics::Stop();
    return result;
  };
  std::string first = fight(5);
  EXPECT_EQ(fight(5), first);
  EXPECT_NE(fight(6), first);
  Physics::Start();
  Navigation::Start();
}

// One AI player against default bots, nobody respawning, until one side is down (or 2 minutes). The
// player has the game's 500 health, or the bots' 100 to show the good player wins on skill alone.
struct Duel {
  AIPlayerSkillLevel skill;
  int bots;
  int playerHealth;
  uint32_t seed;
  bool playerWins;
};

class KitArenaBalance : public KitArenaTest, public ::testing::WithParamInterface<Duel> {};

TEST_P(KitArenaBalance, DefaultBotsBeatAStandingPlayerAndLoseToAGoodOne) {
  ArenaOptions options;
  options.teamA = 0;
  options.teamB = GetParam().bots;
  options.playerHealth = GetParam().playerHealth;
  options.player = true;
  options.playerSkill = GetParam().skill;
  options.seed = GetParam().seed;
  options.respawnDelay = -1;
  ArenaReferee& referee = TestArena::Build(world, options);
  for (int i = 0; i < 120 * 60 && referee.alive(0) > 0 && referee.alive(1) > 0; ++i) world.Frame(1.0 / 60);
  std::string who = AIPlayerSkill::Of(GetParam().skill).name + " player with " +
                    std::to_string(GetParam().playerHealth) + " against " + std::to_string(GetParam().bots) +
                    ", seed " + std::to_string(GetParam().seed);
  if (GetParam().playerWins) {
    EXPECT_EQ(referee.alive(1), 0) << who;
    EXPECT_EQ(referee.alive(0), 1) << who;
  } else {
    EXPECT_EQ(referee.alive(0), 0) << who;
    EXPECT_EQ(referee.alive(1), GetParam().bots) << who;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, KitArenaBalance,
                         ::testing::Values(Duel{AIPlayerSkillLevel::StandStill, 2, 500, 1, false},
                                           Duel{AIPlayerSkillLevel::StandStill, 2, 500, 2, false},
                                           Duel{AIPlayerSkillLevel::Good, 2, 500, 1, true},
                                           Duel{AIPlayerSkillLevel::Good, 2, 500, 2, true},
                                           Duel{AIPlayerSkillLevel::Good, 2, 500, 3, true},
                                           Duel{AIPlayerSkillLevel::Good, 1, 100, 1, true},
                                           Duel{AIPlayerSkillLevel::Good, 1, 100, 2, true}),
                         [](const ::testing::TestParamInfo<Duel>& info) {
                           const Duel& d = info.param;
                           return AIPlayerSkill::Of(d.skill).name + "_health" +
                                  std::to_string(d.playerHealth) + "_against" + std::to_string(d.bots) +
                                  "_seed" + std::to_string(d.seed);
                         });

}  // namespace
}  // namespace tps
