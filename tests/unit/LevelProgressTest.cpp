// What a solo win books: the shared counters of environments 1 to 4 move together and only for the
// newest level, environments 5 to 7 move on their own from a first playable level, and the unlocks.
#include <gtest/gtest.h>

#include <map>

#include "core/SaveKeys.h"
#include "mission/LevelProgress.h"
#include "platform/device/Log.h"
#include "platform/store/Prefs.h"

namespace tps {
namespace {

// Runs the booking and unlocking of levels against an in-memory store, which SetUp installs as the
// global preferences and TearDown removes before the store dies. Tests write counters, call
// LevelProgress and read the same keys back. Counter keys count environments from 1, while BookWin
// takes environment and level from 0.
class LevelProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    store.OpenInMemory();
    SetPrefs(&store);
  }
  void TearDown() override { SetPrefs(nullptr); }
  void Counters(std::map<int, int> values) {
    for (auto [env, value] : values) store.SetInt(keys::EnvLevels(env), value);
  }
  int Env(int env) { return store.GetInt(keys::EnvLevels(env)); }
  SettingsStore store;
};

TEST_F(LevelProgressTest, AWinOfTheNewestLevelMovesItsCountersAndAReplayMovesNothing) {
  struct Case {
    const char* what;
    std::map<int, int> before;
    int env, level;
    bool moved;
    std::map<int, int> after;
  };
  // A win counts when level + 1 equals the environment's own counter: index 2 with counter 3
  // moves, and the same index with counter 4 does not. An unwritten counter reads 0 but is booked
  // as 1, so the first win of environment 5 stores 2.
  const Case cases[] = {
      {"level 3 of environment 2",
       {{1, 3}, {2, 3}, {3, 3}, {4, 3}},
       1,
       2,
       true,
       {{1, 4}, {2, 4}, {3, 4}, {4, 4}}},
      {"the same level again",
       {{1, 4}, {2, 4}, {3, 4}, {4, 4}},
       1,
       2,
       false,
       {{1, 4}, {2, 4}, {3, 4}, {4, 4}}},
      {"tested on its own counter",
       {{1, 2}, {2, 5}, {3, 2}, {4, 2}},
       1,
       4,
       true,
       {{1, 3}, {2, 6}, {3, 3}, {4, 3}}},
      {"level 42", {{1, 42}, {2, 42}, {3, 42}, {4, 42}}, 0, 41, true, {{1, 43}, {4, 43}}},
      {"environment 5, never written", {}, 4, 0, true, {{5, 2}, {6, 0}, {1, 0}}},
      {"environment 7 on its own", {{7, 5}, {1, 5}}, 6, 4, true, {{7, 6}, {1, 5}, {5, 0}}},
      {"environment 6, an older level", {{6, 5}}, 5, 1, false, {{6, 5}}},
  };
  for (const Case& c : cases) {
    // Empties the store so that counters a row leaves out read 0, not the previous row's values.
    store.DeleteAll();
    Counters(c.before);
    EXPECT_EQ(LevelProgress::BookWin(c.env, c.level), c.moved) << c.what;
    for (auto [env, value] : c.after) EXPECT_EQ(Env(env), value) << c.what << ": Env_" << env;
  }
}

TEST_F(LevelProgressTest, EachEnvironmentUnlocksFromItsOwnCounter) {
  Counters({{2, 14}, {3, 14}, {4, 14}});
  LevelProgress::UnlockEnvironments();
  for (int env = 4; env <= 7; ++env) EXPECT_EQ(store.GetInt(keys::EnvUnlocked(env)), 0);
  Counters({{2, 15}, {3, 15}, {4, 15}});
  LevelProgress::UnlockEnvironments();
  for (int env = 4; env <= 7; ++env) EXPECT_EQ(store.GetInt(keys::EnvUnlocked(env)), 1) << env;
  // Also removes the unlock flags set above; otherwise environments 4 and 5 would still read as
  // unlocked. Counter 4 at 20 then opens 6 and 7 alone.
  store.DeleteAll();
  Counters({{2, 3}, {3, 3}, {4, 20}});
  LevelProgress::UnlockEnvironments();
  EXPECT_EQ(store.GetInt(keys::EnvUnlocked(4)), 0);
  EXPECT_EQ(store.GetInt(keys::EnvUnlocked(5)), 0);
  EXPECT_EQ(store.GetInt(keys::EnvUnlocked(6)), 1);
  EXPECT_EQ(store.GetInt(keys::EnvUnlocked(7)), 1);
}

}  // namespace
}  // namespace tps
