// The team match's small rules on a fixture world: the match clock at any frame rate, friendly fire,
// the clock's label, the environment cycle and the roster record's written form.
#include <gtest/gtest.h>

#include "audio/SoundHandlerScript.h"
#include "kit/Health.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "team/DTMManagerScript.h"
#include "team/PlayerCompanionHandlerScript.h"
#include "team/PlayerInfo.h"
#include "team/TDMTimeHandlerScript.h"
#include "team/TDMVictoryDefeatScript.h"
#include "team/TDM_EnemyController.h"

namespace tps {
namespace {

// Builds small worlds by hand, sets public fields directly, and drives the rules through frames or
// through calls such as TakeDamage and SetCurrentHealth before reading the results back. Time is
// shared by the whole process, so it is reset before and after each test to keep a changed scale
// from leaking. World is a fresh member for every test, so objects made in one are not seen by the
// next.
class TeamRules : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Time::Reset();
  }
  void TearDown() override { Time::Reset(); }
  World world;
};

TEST_F(TeamRules, TheMatchClockRunsAtTheScaledRateWhateverTheFrameRate) {
  struct Case {
    double framesPerSecond;
    float timeScale;
    float leftAfterTenRealSeconds;
  } cases[] = {{30, 1.f, 590.f}, {60, 1.f, 590.f}, {144, 1.f, 590.f}, {144, 0.5f, 595.f}, {30, 0.5f, 595.f}};
  for (const Case& c : cases) {
    World frames;
    // Time outlives the case's own world, so it is reset before the new scale is set.
    Time::Reset();
    Time::SetTimeScale(c.timeScale);
    GameObject* object = frames.CreateGameObject("Clock");
    auto* label = object->AddComponent<Label>();
    auto* clock = object->AddComponent<TDMTimeHandlerScript>();
    clock->timerText = label;
    // Adding 0.5 before the cast rounds to nearest; a product that landed just under 1440 would
    // otherwise lose a frame.
    const int count = static_cast<int>(c.framesPerSecond * 10 + 0.5);
    for (int i = 0; i < count; ++i) frames.Frame(1.0 / c.framesPerSecond);
    // One frame more or less at 30 Hz is 0.033 s and still fits the tolerance, while a clock that
    // ignored a scale of 0.5 would be five seconds out.
    EXPECT_NEAR(clock->time, c.leftAfterTenRealSeconds, 0.05f)
        << c.framesPerSecond << " Hz at " << c.timeScale;
  }
}

TEST_F(TeamRules, ClockLabelIsWholeMinutesAndSeconds) {
  // Fractions are dropped, not rounded: 599.3 shows 09:59, and 0.5 already shows 00:00 with time
  // still left.
  const std::pair<float, const char*> cases[] = {
      {600.f, "10:00"}, {599.3f, "09:59"}, {61.f, "01:01"}, {59.99f, "00:59"}, {0.5f, "00:00"}};
  for (const auto& [seconds, text] : cases)
    EXPECT_EQ(TDMTimeHandlerScript::ClockText(seconds), text) << seconds;
}

TEST_F(TeamRules, NextEnvironmentCyclesOneToSix) {
  // 6 wraps to 1 and 0 leads into the cycle, but 7 lies outside it and comes back unchanged.
  const std::pair<int, int> cases[] = {{0, 1}, {1, 2}, {3, 4}, {5, 6}, {6, 1}, {7, 7}};
  for (const auto& [from, to] : cases) EXPECT_EQ(TDMVictoryDefeatScript::NextEnvironment(from), to) << from;
}

TEST_F(TeamRules, FriendlyFireDoesNoDamage) {
  // The manager's presence puts the rule in force; without it a companion's blow on a companion
  // takes the full 30, as the next test shows.
  world.CreateGameObject("Match")->AddComponent<DTMManagerScript>();
  // A fighter's side comes from what its object carries: a companion script, an enemy controller,
  // or the "Player" tag.
  auto fighter = [this](const char* name, int team) {
    GameObject* g = world.CreateGameObject(name);
    if (team == 0) g->AddComponent<PlayerCompanionHandlerScript>();
    if (team == 1) g->AddComponent<TDM_EnemyController>();
    if (team == 2) g->tag = "Player";
    auto* health = g->AddComponent<Health>();
    health->maxHealth = health->currentHealth = 100;
    return health;
  };
  Health* companion = fighter("Companion", 0);
  Health* otherCompanion = fighter("OtherCompanion", 0);
  Health* bot = fighter("Bot", 1);
  Health* otherBot = fighter("OtherBot", 1);
  Health* player = fighter("Player", 2);
  // The player and the companions form one side and the bots the other. The last row is a bot's
  // blow on itself, which hurts although sender and target share a side.
  struct Case {
    Health* from;
    Health* to;
    bool hurts;
  } cases[] = {
      {companion, otherCompanion, false},
      {player, companion, false},
      {companion, player, false},
      {bot, otherBot, false},
      {companion, bot, true},
      {player, bot, true},
      {bot, companion, true},
      {bot, player, true},
      {bot, bot, true},
  };
  for (const Case& c : cases) {
    // Health is refilled so that each row stands alone: 100 - 30 leaves 70, or 100 if the blow is
    // refused.
    c.to->currentHealth = 100;
    Damage blow;
    blow.value = 30;
    blow.kind = DamageKind::Shot;
    blow.sender = &c.from->gameObject();
    c.to->TakeDamage(blow);
    EXPECT_EQ(c.to->currentHealth, c.hurts ? 70 : 100)
        << c.from->gameObject().name << " -> " << c.to->gameObject().name;
  }
  // A companion's rocket still flying after its shooter went: its kind says whose it was.
  companion->currentHealth = 100;
  // No sender is set, so shootByID is the only clue to the side.
  Damage orphan;
  orphan.value = 30;
  orphan.shootByID = 2;
  companion->TakeDamage(orphan);
  EXPECT_EQ(companion->currentHealth, 100);
}

TEST_F(TeamRules, FriendlyFireIsAllowedOutsideAMatch) {
  GameObject* a = world.CreateGameObject("Companion");
  a->AddComponent<PlayerCompanionHandlerScript>();
  GameObject* b = world.CreateGameObject("Other");
  b->AddComponent<PlayerCompanionHandlerScript>();
  // Health is not set here, so the 70 below also relies on it starting at 100.
  auto* health = b->AddComponent<Health>();
  Damage blow;
  blow.value = 30;
  blow.sender = a;
  health->TakeDamage(blow);
  EXPECT_EQ(health->currentHealth, 70);
}

TEST_F(TeamRules, AKillByTheBulletOfKindOnePlaysTheGivingHitLineTwiceInFive) {
  Random::Seed(7);
  GameObject* soundObject = world.CreateGameObject("Sound");
  auto* source = soundObject->AddComponent<AudioSource>();
  auto* sound = soundObject->AddComponent<SoundHandlerScript>();
  sound->otherSource = source;
  sound->hitEnemyMembersVO = {{"vo_enemy_down1"}};
  auto* match = world.CreateGameObject("Match")->AddComponent<DTMManagerScript>();
  match->teamAplayersData = {PlayerInfo(0, "Alpha", {}), PlayerInfo(1, "Ace", {})};
  match->teamBplayersData = {PlayerInfo(0, "Xray", {})};
  constexpr int kKills = 500;
  for (int kind : {1, 2}) {
    int lines = 0;
    for (int i = 0; i < kKills; ++i) {
      GameObject* bot = world.CreateGameObject("Bot");
      bot->AddComponent<TDM_EnemyController>();
      auto* health = bot->AddComponent<Health>();
      health->shootByID = kind;
      health->shooterID = 1;
      // The click overwrites lastPlayed, so a line left from an earlier kill is not counted again.
      source->PlayOneShot({"ui_click1"});
      // Kind and shooter are set before this call because the death is credited from them, and the
      // line must have played by the time it returns.
      health->SetCurrentHealth(0);
      lines += source->lastPlayed() == "vo_enemy_down1";
      world.DestroyImmediate(bot);
    }
    if (kind == 1) {
      // The expected 200 lines have a standard deviation near 11, so the bounds of 150 and 250 lie
      // more than four deviations away.
      EXPECT_GT(lines, kKills * 3 / 10) << "about 2 in 5";
      EXPECT_LT(lines, kKills * 5 / 10) << "about 2 in 5";
    } else {
      EXPECT_EQ(lines, 0) << "a companion's kill plays no line";
    }
  }
  // Both kinds are credited to shooter 1, giving 500 + 500 = 1000; the kind only decides whether a
  // line plays.
  EXPECT_EQ(match->teamAplayersData[1].playerKills, 2 * kKills);
  EXPECT_EQ(match->TeamAKills, 2 * kKills);
  // The static pointer would otherwise outlive the script, which goes with this test's world.
  SoundHandlerScript::Insatnce = nullptr;
}

TEST_F(TeamRules, RosterRecordsReadAndWriteTheirTextForm) {
  PlayerInfo read;
  std::string error;
  ASSERT_TRUE(PlayerInfo::FromText("56|Ace|flag_03|12|4", read, error)) << error;
  EXPECT_EQ(read.playerID, 56);
  EXPECT_EQ(read.playerName, "Ace");
  EXPECT_EQ(read.playerFlagSprite.name, "flag_03");
  EXPECT_EQ(read.playerKills, 12);
  EXPECT_EQ(read.playerDeaths, 4);
  EXPECT_EQ(read.ToText(), "56|Ace|flag_03|12|4");
  // The rows cover empty text, too few fields, too many, and an id or a death count that is not a
  // number.
  for (const char* bad :
       {"", "Ace", "1|Ace|flag_03|2", "x|Ace|flag_03|1|1", "1|Ace|flag_03|1|1|9", "1|Ace|f|1|z"}) {
    EXPECT_FALSE(PlayerInfo::FromText(bad, read, error)) << bad;
    EXPECT_NE(error.find("id|name|flag|kills|deaths"), std::string::npos) << bad;
  }
}

}  // namespace
}  // namespace tps
