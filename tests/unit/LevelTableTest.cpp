// The solo level table: the shipped file expands into 7 environments of 42 levels with growing enemy
// counts and types, waves that can always be reached, the pick-up level and the scripted ending; a bad
// file names the file, the JSON place and the fix, and gives no levels.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "mission/LevelPlacemenetManager.h"
#include "mission/LevelPlan.h"
#include "mission/LevelTable.h"
#include "platform/device/Log.h"

namespace tps {
namespace {

using Json = nlohmann::json;

// The smallest table the tests start from. Only the first two environments carry extras (a
// scripted ending on level 9, one more enemy); the other five differ by scene alone, which later
// tests rely on. Each call parses a fresh copy, so a test may change its own freely.
Json GoodTable() {
  return Json::parse(R"({
    "levelsPerEnvironment": 42,
    "growth": {"firstEnemies": 3, "extraEveryLevels": 3, "maxEnemies": 10},
    "types": [{"type": 0, "fromLevel": 0}, {"type": 1, "fromLevel": 2}],
    "boss": {"type": 3, "everyLevels": 7},
    "randomSpawnerEvery": 4,
    "waves": {"opening": 3, "size": 2, "leftStanding": 1, "stagger": 1.5},
    "pickUpKillBaseLevel": 6,
    "environments": [{"scene": "Env1", "scriptedEndingLevel": 9}, {"scene": "Env2", "extraEnemies": 1},
      {"scene": "Env3"}, {"scene": "Env4"}, {"scene": "Env5"}, {"scene": "Env6"}, {"scene": "Env7"}]})");
}

TEST(LevelTableTest, TheShippedTableMakesSevenEnvironmentsOf42LevelsThatGrowAndCanAlwaysBeWon) {
  Log::SetEcho(false);
  // The first argument is the path to read, the second the name that error messages use for the
  // file.
  LevelTable table = LevelTable::Read(LevelTable::DefaultFile(), "data/levels.json");
  // The message part of a gtest assertion runs only when it fails, so front() is not called on an
  // empty error list here.
  ASSERT_TRUE(table.ok()) << table.errors().front();
  std::vector<LevelPlan::Environment> plan = LevelPlan::Generate(table);
  ASSERT_EQ(plan.size(), 7u);
  EXPECT_EQ(plan[0].scene, "Env1");
  // The plan and table.environments run in the same order, so index `e` picks the generated
  // environment and its table entry alike.
  for (size_t e = 0; e < plan.size(); ++e) {
    ASSERT_EQ(plan[e].levels.size(), 42u);
    for (size_t l = 0; l < 42; ++l) {
      const LevelPlan::Level& level = plan[e].levels[l];
      SCOPED_TRACE("environment " + std::to_string(e) + " level " + std::to_string(l));
      // One spawner stands for one enemy. If the two counts parted, a kill-based level could ask
      // for more kills than it has enemies. Being fatal, it also stops the test before front() and
      // back() are used on a list of the wrong length.
      ASSERT_EQ(level.spawners.size(), static_cast<size_t>(level.enemies));
      // Within an environment the count may stay level but not fall; level 0 has nothing before it
      // to compare with.
      if (l > 0) {
        EXPECT_GE(level.enemies, plan[e].levels[l - 1].enemies);
      }
      // Compares the same level number one environment earlier. The front spawner is used because
      // a boss takes the last place and has a health of its own.
      if (e > 0) {
        EXPECT_GE(level.spawners.front().health, plan[e - 1].levels[l].spawners.front().health)
            << "a later environment's enemies are no weaker";
      }
      // Takes the whole table because an environment without a pick-up level of its own gets one
      // worked out from the shared settings.
      const int pickUp = table.environments[e].PickUpLevel(table);
      EXPECT_EQ(level.pickUpMakesKillBased, static_cast<int>(l) == pickUp);
      EXPECT_EQ(level.scriptedEnding, static_cast<int>(l) == table.environments[e].scriptedEndingLevel);
      // The pick-up level and the scripted ending are the two exceptions: neither starts out as
      // kill-based.
      EXPECT_EQ(level.killBased, static_cast<int>(l) != pickUp && !level.scriptedEnding);
      // Each wave is released by kills of enemies already released, so the total is always reachable.
      int released = 0;
      // Spawners are listed in the order they are released, so `released` counts those before this
      // one. With kill marks -1, -1, -1, 2, 2, 4 the fourth spawner needs 2 kills with 3 enemies
      // out, and the sixth needs 4 with 5 out. A mark equal to `released` or above could leave the
      // player waiting for enemies that never come.
      for (const LevelPlan::Spawner& s : level.spawners) {
        if (s.wave == 0) {
          EXPECT_EQ(s.afterKills, -1);
        } else {
          EXPECT_GE(s.afterKills, 0);
          EXPECT_LT(s.afterKills, released);
        }
        // A random spawner carries -1 in place of a type; a fixed one must hold one of the types 0
        // to 4.
        EXPECT_TRUE(s.random ? s.type == -1 : s.type >= 0 && s.type < 5);
        ++released;
      }
      const std::vector<int>& bosses = table.environments[e].bossLevels;
      // Compares two truth values, so it fails both when a listed boss level lacks its boss and
      // when a boss ends a level that is not listed.
      EXPECT_EQ(level.spawners.back().type == 3,
                std::find(bosses.begin(), bosses.end(), static_cast<int>(l)) != bosses.end());
    }
  }
  // Kept for saved progress and the scenarios: the first environment's pick-up on level 7 and its
  // scripted ending on level 10, with 6 enemies.
  EXPECT_TRUE(plan[0].levels[6].pickUpMakesKillBased);
  EXPECT_TRUE(plan[0].levels[9].scriptedEnding);
  EXPECT_EQ(plan[0].levels[9].enemies, 6);
  // Pick-ups and bosses are spread: no two environments have them on the same levels.
  for (size_t a = 0; a < plan.size(); ++a)
    for (size_t b = a + 1; b < plan.size(); ++b) {
      EXPECT_NE(table.environments[a].PickUpLevel(table), table.environments[b].PickUpLevel(table))
          << a << " " << b;
      EXPECT_NE(table.environments[a].bossLevels, table.environments[b].bossLevels) << a << " " << b;
    }
  // The first levels meet pistols only; later ones add shotguns, assault rifles and rifles.
  for (const LevelPlan::Spawner& s : plan[0].levels[0].spawners) EXPECT_EQ(s.type, 0);
  // Sees fixed types only: a random spawner holds -1 and so never counts as having the type asked
  // for.
  auto has = [](const LevelPlan::Level& level, int type) {
    for (const LevelPlan::Spawner& s : level.spawners)
      if (s.type == type) return true;
    return false;
  };
  EXPECT_TRUE(has(plan[0].levels[5], 2));
  EXPECT_FALSE(has(plan[0].levels[11], 4));
  EXPECT_TRUE(has(plan[0].levels[41], 4));
  // The last level of the last environment holds more than four times the first level's enemy health.
  auto strength = [](const LevelPlan::Level& level) { return level.enemies * level.spawners.front().health; };
  EXPECT_GT(strength(plan[6].levels[41]), strength(plan[0].levels[0]) * 4);
}

// Times and health are compared exactly, without a tolerance, because both sides come from the
// same generator and equal inputs give equal floats.
bool SameSpawner(const LevelPlan::Spawner& a, const LevelPlan::Spawner& b) {
  return a.type == b.type && a.random == b.random && a.spawnTime == b.spawnTime &&
         a.afterKills == b.afterKills && a.wave == b.wave && a.health == b.health &&
         a.difficulty == b.difficulty;
}

// The four-iterator form of std::equal returns false for lists of different length; the
// three-iterator form would read past the end of a shorter second list.
bool SameLevel(const LevelPlan::Level& a, const LevelPlan::Level& b) {
  return a.enemies == b.enemies && a.killBased == b.killBased &&
         a.pickUpMakesKillBased == b.pickUpMakesKillBased && a.scriptedEnding == b.scriptedEnding &&
         std::equal(a.spawners.begin(), a.spawners.end(), b.spawners.begin(), b.spawners.end(), SameSpawner);
}

// The scene name is left out on purpose of the comparison: two environments with different scenes
// but the same levels still count as alike.
bool SameTable(const LevelPlan::Environment& a, const LevelPlan::Environment& b) {
  return std::equal(a.levels.begin(), a.levels.end(), b.levels.begin(), b.levels.end(), SameLevel);
}

TEST(LevelTableTest, NoTwoLevelsOfAnEnvironmentAndNoTwoEnvironmentsAreAlike) {
  Log::SetEcho(false);
  LevelTable shipped = LevelTable::Read(LevelTable::DefaultFile(), "data/levels.json");
  ASSERT_TRUE(shipped.ok()) << shipped.errors().front();
  std::vector<LevelPlan::Environment> plan = LevelPlan::Generate(shipped);
  for (size_t e = 0; e < plan.size(); ++e) {
    // Compares each pair once, 42 * 41 / 2 = 861 pairs for an environment of 42 levels. The
    // messages add one to the indices, so they count from 1.
    for (size_t a = 0; a < plan[e].levels.size(); ++a)
      for (size_t b = a + 1; b < plan[e].levels.size(); ++b)
        EXPECT_FALSE(SameLevel(plan[e].levels[a], plan[e].levels[b]))
            << "environment " << e + 1 << ": levels " << a + 1 << " and " << b + 1 << " are alike";
    for (size_t f = e + 1; f < plan.size(); ++f)
      EXPECT_FALSE(SameTable(plan[e], plan[f]))
          << "environments " << e + 1 << " and " << f + 1 << " share a table";
  }
  // The check itself catches the faults it is for: a table from the shared rule alone repeats levels
  // (levels 1 and 2 both have three enemies) and gives environments with the same entry the same table.
  LevelTable plain = LevelTable::Parse(GoodTable().dump(), "data/levels.json");
  std::vector<LevelPlan::Environment> same = LevelPlan::Generate(plain);
  ASSERT_EQ(same.size(), 7u);
  // Levels 0 and 1 both come to 3 enemies (3 + 0 / 3 and 3 + 1 / 3 in whole numbers), and the
  // second type joins only at level 2, so nothing sets them apart.
  EXPECT_TRUE(SameLevel(same[2].levels[0], same[2].levels[1]));
  // Entries 2 and 3 of the plain table differ by scene alone, and SameTable ignores the scene.
  EXPECT_TRUE(SameTable(same[2], same[3]));
}

TEST(LevelTableTest, AnEnvironmentsCurveRaisesHealthAndAccuracyAndQuickensItsWaves) {
  Log::SetEcho(false);
  Json t = GoodTable();
  // Replaces the whole third entry. Its own types, growth step, pick-up level and boss levels must
  // win over the shared ones, and each is checked below.
  t["environments"][2] = Json::parse(R"({"scene": "Env3", "health": [200, 400], "accuracy": [0.0, 2.0],
      "quicken": 0.5, "pickUpLevel": 3, "bossLevels": [20], "extraEveryLevels": 6,
      "types": [{"type": 4, "fromLevel": 0}]})");
  LevelTable table = LevelTable::Parse(t.dump(), "data/levels.json");
  ASSERT_TRUE(table.ok()) << table.errors().front();
  // Copied out by value: the vector Generate returns is gone at the end of this statement, so a
  // reference to its element would dangle.
  const LevelPlan::Environment env = LevelPlan::Generate(table)[2];
  EXPECT_FLOAT_EQ(env.levels[0].spawners[0].health, 200.f);
  EXPECT_FLOAT_EQ(env.levels[41].spawners[0].health, 400.f);
  // The rise from 200 to 400 is spread over 41 steps, about 4.9 a level on average, and must show
  // at each step, so no two levels share a health.
  for (size_t l = 1; l < 42; ++l)
    EXPECT_GT(env.levels[l].spawners[0].health, env.levels[l - 1].spawners[0].health);
  // The mean difficulty of a level, with 0 easy, 1 normal and 2 hard, so it runs from 0 to 2 and
  // can be held against the accuracy curve.
  auto hardShare = [](const LevelPlan::Level& level) {
    int hard = 0;
    for (const LevelPlan::Spawner& s : level.spawners) hard += s.difficulty;
    return static_cast<float>(hard) / static_cast<float>(level.spawners.size());
  };
  EXPECT_EQ(hardShare(env.levels[0]), 0.f) << "all easy at the start";
  EXPECT_GT(hardShare(env.levels[41]), 1.5f) << "mostly hard at the end";
  EXPECT_TRUE(env.levels[3].pickUpMakesKillBased);
  // Level 6 is the shared pick-up base; the environment's own level 3 takes its place rather than
  // adding a second one.
  EXPECT_FALSE(env.levels[6].pickUpMakesKillBased);
  EXPECT_EQ(env.levels[20].spawners.back().type, 3);
  // The shared boss entry has no health curve here, so the spawner carries 0 and the environment's
  // 200 to 400 curve is not applied to the boss.
  EXPECT_EQ(env.levels[20].spawners.back().health, 0.f) << "the boss keeps its own health";
  EXPECT_NE(env.levels[13].spawners.back().type, 3);
  // Whole-number division: 41 / 6 is 6, which makes 9 enemies. That is under the cap of 10, so the
  // environment's own step is what gets measured.
  EXPECT_EQ(env.levels[41].enemies, 3 + 41 / 6);
  EXPECT_EQ(env.levels[5].spawners[1].type, 4);
  // The last level's waves: a second enemy 0.75 s after the first (1.5 halved), larger waves.
  EXPECT_FLOAT_EQ(env.levels[41].spawners[1].spawnTime, 0.75f);
}

TEST(LevelTableTest, TheBossGrowsAlongItsOwnCurveAndNeverFightsBelowNormal) {
  Log::SetEcho(false);
  Json t = GoodTable();
  // A health curve for the boss alone, apart from any the environment gives its other enemies.
  t["boss"]["health"] = Json::array({300, 500});
  // Bosses are put on the first and last level so that both ends of the boss curve, and both ends
  // of the accuracy range, can be read directly.
  t["environments"][2] = Json::parse(R"({"scene": "Env3", "accuracy": [0.0, 1.6], "bossLevels": [0, 41]})");
  LevelTable table = LevelTable::Parse(t.dump(), "data/levels.json");
  ASSERT_TRUE(table.ok()) << table.errors().front();
  const LevelPlan::Environment env = LevelPlan::Generate(table)[2];
  // A boss is the last spawner of its level. Both references point into `env`, which lives to the
  // end of the test.
  const LevelPlan::Spawner& first = env.levels[0].spawners.back();
  const LevelPlan::Spawner& last = env.levels[41].spawners.back();
  ASSERT_EQ(first.type, 3);
  ASSERT_EQ(last.type, 3);
  EXPECT_FLOAT_EQ(first.health, 300.f);
  EXPECT_FLOAT_EQ(last.health, 500.f);
  // Accuracy is 0.0 on this level, which makes the others 0, so the 1 here can only come from the
  // lower bound kept for bosses.
  EXPECT_EQ(first.difficulty, 1) << "normal at least, where the level's others are all easy";
  EXPECT_EQ(env.levels[0].spawners.front().difficulty, 0);
  EXPECT_EQ(last.difficulty, 2) << "hard, as the better half of a level at accuracy 1.6";
}

TEST(LevelTableTest, TheGeneratedWavesAndTheTotalsFillThePlacementManager) {
  Log::SetEcho(false);
  LevelTable table = LevelTable::Parse(GoodTable().dump(), "data/levels.json");
  ASSERT_TRUE(table.ok()) << table.errors().front();
  std::vector<LevelPlan::Environment> plan = LevelPlan::Generate(table);
  // Level 8 of environment 2: 3 + 2 + 1 = 6 enemies; opening 3, then waves of 2 at 2 and 4 kills.
  const LevelPlan::Level& level = plan[1].levels[7];
  ASSERT_EQ(level.enemies, 6);
  std::vector<int> kills, waves;
  for (const LevelPlan::Spawner& s : level.spawners) {
    kills.push_back(s.afterKills);
    waves.push_back(s.wave);
  }
  // Three enemies open the level. With one left standing, the next wave comes at 3 - 1 = 2 kills;
  // five are then out, so the last comes at 5 - 1 = 4. That wave holds one enemy instead of two
  // because the total of 6 is used up.
  EXPECT_EQ(kills, (std::vector<int>{-1, -1, -1, 2, 2, 4}));
  EXPECT_EQ(waves, (std::vector<int>{0, 0, 0, 1, 1, 2}));
  // Spawn times step by the stagger of 1.5 and start afresh with each wave: the third of the
  // opening waits 2 * 1.5 = 3, the second of wave 1 waits 1.5.
  EXPECT_FLOAT_EQ(level.spawners[2].spawnTime, 3.f);
  EXPECT_FLOAT_EQ(level.spawners[4].spawnTime, 1.5f);
  // randomSpawnerEvery is 4, so the fourth spawner, index 3, is a random one.
  EXPECT_TRUE(level.spawners[3].random);
  // Uncapped growth would give 3 + 41 / 3 = 16.
  EXPECT_EQ(plan[0].levels[41].enemies, 10);  // capped at maxEnemies

  LevelPlacemenetManager manager;
  // Fills the manager's lists with one value a level, so its indices are level numbers from 0.
  LevelPlan::ApplyTo(plan[0], manager);
  ASSERT_EQ(manager.EnemiesInLevel.size(), 42u);
  EXPECT_EQ(manager.EnemiesInLevel[0], 3);
  EXPECT_EQ(manager.isKillBAse[0], 1);
  // Level 6 is the pick-up level and level 9 the scripted ending, so both start with 0.
  EXPECT_EQ(manager.isKillBAse[6], 0);
  EXPECT_EQ(manager.isKillBAse[9], 0);
  // What picking up the item does in play: the level that began with 0 now counts as kill-based.
  manager.SetKIllBAseInLevel(6);
  EXPECT_TRUE(manager.IsKillBase(6));
}

TEST(LevelTableTest, ABadTableNamesTheFileThePlaceAndTheFixAndGivesNoLevels) {
  Log::SetEcho(false);
  // Applies one change to a fresh good table and returns it as text, so each case has a single
  // fault and no change reaches the next case.
  auto with = [](auto change) {
    Json t = GoodTable();
    change(t);
    return t.dump();
  };
  // `expected` is a piece of a message, not all of it, so wording after the place and the cause
  // can change without breaking a case.
  struct Case {
    const char* what;
    std::string text;
    const char* expected;
  };
  const Case cases[] = {
      {"not JSON", "{\"growth\": ", "data/levels.json: /: not valid JSON"},
      {"not an object", "[1, 2]", "data/levels.json: /: expected an object"},
      {"text count", with([](Json& t) { t["growth"]["firstEnemies"] = "three"; }),
       "data/levels.json: /growth/firstEnemies: expected a whole number, got \"three\""},
      {"missing growth", with([](Json& t) { t.erase("growth"); }), "data/levels.json: /: no \"growth\""},
      {"missing key", with([](Json& t) { t["waves"].erase("size"); }), "/waves: no \"size\""},
      {"misspelt key", with([](Json& t) { t["boss"]["evryLevels"] = 7; }), "/boss/evryLevels: unknown key"},
      {"unknown type", with([](Json& t) { t["types"][1]["type"] = 7; }),
       "/types/1/type: 7 is out of range (use a whole number from 0 to 4)"},
      {"no first type", with([](Json& t) { t["types"][0]["fromLevel"] = 1; }),
       "/types: no type joins at level 0"},
      {"cap below start", with([](Json& t) { t["growth"]["maxEnemies"] = 2; }),
       "/growth/maxEnemies: 2 is below firstEnemies 3"},
      {"stagger as text", with([](Json& t) { t["waves"]["stagger"] = "1.5"; }),
       "/waves/stagger: expected a number, got \"1.5\""},
      {"level past the end", with([](Json& t) { t["environments"][0]["scriptedEndingLevel"] = 42; }),
       "/environments/0/scriptedEndingLevel: 42 is out of range (use a whole number from 0 to 41)"},
      {"ending on the pick-up level", with([](Json& t) { t["environments"][2]["scriptedEndingLevel"] = 6; }),
       "/environments/2/scriptedEndingLevel: is the pick-up level 6"},
      {"no scene", with([](Json& t) { t["environments"][3].erase("scene"); }),
       "/environments/3: no \"scene\""},
      {"six environments", with([](Json& t) { t["environments"].erase(6); }),
       "/environments: holds 6 environments (the game has 7"},
      {"flat health", with([](Json& t) {
         // A rise of 10 over 41 steps is under one a level, too little to make each level differ
         // from the one before.
         t["environments"][1]["health"] = Json::array({250, 260});
       }),
       "/environments/1/health: rises by less than one a level"},
      {"health below the kept", with([](Json& t) {
         t["environments"][1]["health"] = Json::array({150, 300});
       }),
       "/environments/1/health: [150,300] is out of range"},
      {"accuracy past hard", with([](Json& t) {
         // Difficulty ends at 2, hard, so an accuracy of 3 has nothing to stand for.
         t["environments"][1]["accuracy"] = Json::array({0, 3});
       }),
       "/environments/1/accuracy: [0,3] is out of range"},
      {"boss past the end", with([](Json& t) {
         // The first level, 6, is good, which shows that the message points at the faulty item,
         // index 1, and not just at the list.
         t["environments"][4]["bossLevels"] = Json::array({6, 42});
       }),
       "/environments/4/bossLevels/1: 42 is out of range"},
      {"ending on the own pick-up", with([](Json& t) {
         // Both are set to 20 to show that the clash is checked against the environment's own
         // pick-up level and not the shared base of 6.
         t["environments"][5]["pickUpLevel"] = 20;
         t["environments"][5]["scriptedEndingLevel"] = 20;
       }),
       "/environments/5/scriptedEndingLevel: is the pick-up level 20"},
      {"40 levels", with([](Json& t) { t["levelsPerEnvironment"] = 40; }),
       "/levelsPerEnvironment: 40 levels: the level screens and the progress have 42 (write 42)"},
  };
  for (const Case& c : cases) {
    LevelTable table = LevelTable::Parse(c.text, "data/levels.json");
    EXPECT_FALSE(table.ok()) << c.what;
    // One fault empties the whole table, so a caller cannot play on with the environments that
    // happened to parse.
    EXPECT_TRUE(table.environments.empty()) << c.what;
    EXPECT_TRUE(LevelPlan::Generate(table).empty()) << c.what;
    bool found = false;
    // Looks through all the errors, as one change may give rise to several and their order is not
    // part of the test.
    for (const std::string& e : table.errors()) found = found || e.find(c.expected) != std::string::npos;
    EXPECT_TRUE(found) << c.what << ": " << (table.errors().empty() ? "no error" : table.errors().front());
  }
  // The two arguments differ here so that the message can be seen to give both the table's usual
  // name and the path that was tried.
  LevelTable missing = LevelTable::Read("/nonexistent/levels.json", "data/levels.json");
  // Fatal, so that front() below is not reached with an empty error list.
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(
      missing.errors().front().find("data/levels.json: /: cannot be read from /nonexistent/levels.json"),
      std::string::npos);
}

}  // namespace
}  // namespace tps
