// The solo level table: the shipped file expands into 7 environments of 42 levels with growing enemy
// counts and types, waves that can always be reached, the pick-up level and the scripted ending; a bad
// file names the file, the JSON place and the fix, and gives no levels.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "mission/LevelPlacemenetManager.h"
#include "mission/LevelPlan.h"
#include "mission/LevelTable.h"
#include "platform/device/Log.h"

namespace tps {
namespace {

using Json = nlohmann::json;

// Takes level tables from JSON text through LevelTable to the plan that LevelPlan::Generate makes,
// and in one test on into the placement manager. The shipped file is held to general rules, while
// this small valid table gives exact numbers and serves as the base that the bad cases alter by
// one change. Callers check ok() before they use a plan, since a table with errors yields no
// environments. Levels count from 0 in the JSON and in the plan.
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
  // The second argument is the name used in messages, separate from the path that is opened.
  LevelTable table = LevelTable::Read(LevelTable::DefaultFile(), "data/levels.json");
  // The streamed text is evaluated on failure alone, so front() is not called on an empty error
  // list.
  ASSERT_TRUE(table.ok()) << table.errors().front();
  std::vector<LevelPlan::Environment> plan = LevelPlan::Generate(table);
  ASSERT_EQ(plan.size(), 7u);
  EXPECT_EQ(plan[0].scene, "Env1");
  for (size_t e = 0; e < plan.size(); ++e) {
    ASSERT_EQ(plan[e].levels.size(), 42u);
    for (size_t l = 0; l < 42; ++l) {
      const LevelPlan::Level& level = plan[e].levels[l];
      SCOPED_TRACE("environment " + std::to_string(e) + " level " + std::to_string(l));
      ASSERT_EQ(level.spawners.size(), static_cast<size_t>(level.enemies));
      // Index 0 has no predecessor, and l - 1 would wrap round in an unsigned type. Together with
      // the check across environments this keeps enemy counts from falling in either direction.
      if (l > 0) {
        EXPECT_GE(level.enemies, plan[e].levels[l - 1].enemies);
      }
      if (e > 0) {
        EXPECT_GE(level.enemies, plan[e - 1].levels[l].enemies);
      }
      EXPECT_EQ(level.pickUpMakesKillBased, l == 6);
      EXPECT_EQ(level.scriptedEnding, e == 0 && l == 9);
      // A level is kill-based exactly when it is neither the pick-up level nor the scripted
      // ending.
      EXPECT_EQ(level.killBased, l != 6 && !(e == 0 && l == 9));
      // Each wave is released by kills of enemies already released, so the total is always reachable.
      int released = 0;
      for (const LevelPlan::Spawner& s : level.spawners) {
        if (s.wave == 0) {
          EXPECT_EQ(s.afterKills, -1);
        } else {
          EXPECT_GE(s.afterKills, 0);
          // Strictly less: with 3 enemies released, a wave may wait for 2 kills but not for 3, so
          // it starts while at least one of them can still be standing. A threshold above the
          // number released could never be met.
          EXPECT_LT(s.afterKills, released);
        }
        // A random spawner carries -1 in place of a type; the others must name one of the five
        // types.
        EXPECT_TRUE(s.random ? s.type == -1 : s.type >= 0 && s.type < 5);
        ++released;
      }
      // Checked both ways: levels at index 6, 13 and so on up to 41 end with type 3, and no other
      // level does.
      EXPECT_EQ(level.spawners.back().type == 3, (l + 1) % 7 == 0);
    }
  }
  // The first levels meet pistols only; later ones add shotguns, assault rifles and rifles.
  for (const LevelPlan::Spawner& s : plan[0].levels[0].spawners) EXPECT_EQ(s.type, 0);
  auto has = [](const LevelPlan::Level& level, int type) {
    for (const LevelPlan::Spawner& s : level.spawners)
      if (s.type == type) return true;
    return false;
  };
  EXPECT_TRUE(has(plan[0].levels[5], 2));
  EXPECT_FALSE(has(plan[0].levels[11], 4));
  EXPECT_TRUE(has(plan[0].levels[41], 4));
  EXPECT_GT(plan[6].levels[41].enemies, plan[0].levels[0].enemies * 4);
}

TEST(LevelTableTest, TheGeneratedWavesAndTheTotalsFillThePlacementManager) {
  Log::SetEcho(false);
  LevelTable table = LevelTable::Parse(GoodTable().dump(), "data/levels.json");
  ASSERT_TRUE(table.ok()) << table.errors().front();
  std::vector<LevelPlan::Environment> plan = LevelPlan::Generate(table);
  // Level 8 of environment 2: 3 + 2 + 1 = 6 enemies; opening 3, then waves of 2 at 2 and 4 kills.
  const LevelPlan::Level& level = plan[1].levels[7];
  // The count is 3 to begin with, 7 / 3 = 2 for growth and 1 extra for this environment. It is
  // asserted because fixed indices into the spawners follow.
  ASSERT_EQ(level.enemies, 6);
  std::vector<int> kills, waves;
  for (const LevelPlan::Spawner& s : level.spawners) {
    kills.push_back(s.afterKills);
    waves.push_back(s.wave);
  }
  // One enemy is left standing before a wave: 3 released gives a threshold of 2, then 5 released
  // gives 4. The last wave holds the one enemy that remains.
  EXPECT_EQ(kills, (std::vector<int>{-1, -1, -1, 2, 2, 4}));
  EXPECT_EQ(waves, (std::vector<int>{0, 0, 0, 1, 1, 2}));
  // The stagger of 1.5 s restarts with each wave: the third enemy of the opening waits 2 * 1.5 =
  // 3, the second of wave 1 waits 1.5.
  EXPECT_FLOAT_EQ(level.spawners[2].spawnTime, 3.f);
  EXPECT_FLOAT_EQ(level.spawners[4].spawnTime, 1.5f);
  // Every fourth spawner is random, which is index 3 here.
  EXPECT_TRUE(level.spawners[3].random);
  // Uncapped, the last level would have 3 + 41 / 3 = 16 enemies.
  EXPECT_EQ(plan[0].levels[41].enemies, 10);  // capped at maxEnemies

  LevelPlacemenetManager manager;
  LevelPlan::ApplyTo(plan[0], manager);
  ASSERT_EQ(manager.EnemiesInLevel.size(), 42u);
  EXPECT_EQ(manager.EnemiesInLevel[0], 3);
  EXPECT_EQ(manager.isKillBAse[0], 1);
  // Level 6 starts out not kill-based because its pick-up makes it so later; the call below plays
  // that part. Level 9 is the scripted ending.
  EXPECT_EQ(manager.isKillBAse[6], 0);
  EXPECT_EQ(manager.isKillBAse[9], 0);
  manager.SetKIllBAseInLevel(6);
  EXPECT_TRUE(manager.IsKillBase(6));
}

TEST(LevelTableTest, ABadTableNamesTheFileThePlaceAndTheFixAndGivesNoLevels) {
  Log::SetEcho(false);
  // Alters a fresh copy of the good table, so one row's change cannot leak into the next and the
  // error found belongs to that change.
  auto with = [](auto change) {
    Json t = GoodTable();
    change(t);
    return t.dump();
  };
  struct Case {
    const char* what;
    std::string text;
    const char* expected;
  };
  // The expected text is a fragment, so some rows leave out the file name. The misspelt key is
  // added beside the correct one, which makes the unknown key the fault and not a missing one.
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
      {"40 levels", with([](Json& t) { t["levelsPerEnvironment"] = 40; }),
       "/levelsPerEnvironment: 40 levels: the level screens and the progress have 42 (write 42)"},
  };
  for (const Case& c : cases) {
    LevelTable table = LevelTable::Parse(c.text, "data/levels.json");
    EXPECT_FALSE(table.ok()) << c.what;
    EXPECT_TRUE(table.environments.empty()) << c.what;
    // Generating from a failed table must give an empty plan, not a partial one.
    EXPECT_TRUE(LevelPlan::Generate(table).empty()) << c.what;
    bool found = false;
    // Looks through all the errors, since one change may report more than one and their order is
    // not what this tests.
    for (const std::string& e : table.errors()) found = found || e.find(c.expected) != std::string::npos;
    EXPECT_TRUE(found) << c.what << ": " << (table.errors().empty() ? "no error" : table.errors().front());
  }
  // The message opens with the display name and gives the real path after it.
  LevelTable missing = LevelTable::Read("/nonexistent/levels.json", "data/levels.json");
  ASSERT_FALSE(missing.ok());
  EXPECT_NE(
      missing.errors().front().find("data/levels.json: /: cannot be read from /nonexistent/levels.json"),
      std::string::npos);
}

}  // namespace
}  // namespace tps
