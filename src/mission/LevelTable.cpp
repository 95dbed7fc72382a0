/*
 * Turns the JSON level table into a `LevelTable`, checking ranges and the rules that tie values
 * together. `Read` loads the text and hands it to `Parse`, which runs `ReadTable` over the
 * sections. Problems are collected in the table's error list and reading goes on where it can, so
 * one run can report several. Order matters: the level count and the table-wide values are read
 * before the environments, whose checks use them. After any error the table is returned without
 * environments.
 */
#include "mission/LevelTable.h"

#include "core/SaveKeys.h"
#include "mission/LevelProgress.h"
#include "platform/data/JsonTableReader.h"

namespace tps {

namespace {

using Json = JsonTableReader::Json;

using FieldReader = JsonTableReader;

constexpr int kMostLevels = 1000;
constexpr int kMostEnemies = 500;

void ReadGrowth(FieldReader& r, const Json& top, LevelTable& table) {
  const Json* growth =
      r.Member(top, "", "growth", "{\"firstEnemies\": ..., \"extraEveryLevels\": ..., \"maxEnemies\": ...}");
  if (!growth || !r.Object(*growth, "/growth", {"firstEnemies", "extraEveryLevels", "maxEnemies"},
                           "{\"firstEnemies\": 3, ...}"))
    return;
  // The range starts at 1 for `extraEveryLevels` because `LevelPlan` divides the level number by
  // it.
  r.Int(*growth, "/growth", "firstEnemies", table.firstEnemies, 1, kMostEnemies);
  r.Int(*growth, "/growth", "extraEveryLevels", table.extraEveryLevels, 1, kMostLevels);
  r.Int(*growth, "/growth", "maxEnemies", table.maxEnemies, 1, kMostEnemies);
  // `LevelPlan` caps each level at `maxEnemies`, so with 10 first enemies and a maximum of 8 even
  // level 0 would get only 8.
  if (table.maxEnemies < table.firstEnemies)
    r.Error("/growth/maxEnemies", std::to_string(table.maxEnemies) + " is below firstEnemies " +
                                      std::to_string(table.firstEnemies) + " (raise it)");
}

// Used for the table's own types and for an environment's list, which replaces them in `LevelPlan`
// when it is not empty. A bad entry is reported and the rest are still read.
bool ReadTypeList(FieldReader& r, const Json& types, const std::string& at, const LevelTable& table,
                  std::vector<LevelTable::TypeEntry>& out) {
  if (!types.is_array() || types.empty()) {
    r.Error(at, "expected a list of at least one {\"type\": 0, \"fromLevel\": 0}, got " + types.dump());
    return false;
  }
  bool fromStart = false;
  for (size_t i = 0; i < types.size(); ++i) {
    std::string place = at + "/" + std::to_string(i);
    const Json& entry = types[i];
    if (!r.Object(entry, place, {"type", "fromLevel"}, "{\"type\": 0, \"fromLevel\": 0}")) continue;
    LevelTable::TypeEntry t;
    r.Int(entry, place, "type", t.type, 0, LevelTable::kEnemyTypes - 1);
    r.Int(entry, place, "fromLevel", t.fromLevel, 0, table.levelsPerEnvironment - 1);
    fromStart = fromStart || t.fromLevel == 0;
    out.push_back(t);
  }
  // `LevelPlan` picks a type with a remainder by the number of types that have joined, so that
  // number must not be zero at any level. With type 0 from level 0 and type 1 from level 5, level
  // 3 chooses from one type and level 5 from two.
  if (!fromStart) r.Error(at, "no type joins at level 0 (give one entry \"fromLevel\": 0)");
  return true;
}

void ReadTypes(FieldReader& r, const Json& top, LevelTable& table) {
  const Json* types = r.Member(top, "", "types", "a list of {\"type\": ..., \"fromLevel\": ...}");
  if (types) ReadTypeList(r, *types, "/types", table, table.types);
}

// A [from, to] pair of numbers within [lowest, highest].
void ReadRange(FieldReader& r, const Json& entry, const std::string& at, const char* key, float lowest,
               float highest, float& from, float& to) {
  // The pair is optional: without the key, `from` and `to` keep the values they came with.
  if (!entry.contains(key)) return;
  const Json& pair = entry[key];
  const std::string place = at + "/" + key;
  if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number()) {
    r.Error(place, "expected [from, to], two numbers, got " + pair.dump());
    return;
  }
  // Stored before the range test, so a pair out of range is reported but still lands in the
  // outputs; the error makes `Parse` drop the environments.
  from = pair[0].get<float>();
  to = pair[1].get<float>();
  if (from < lowest || to > highest || from > to)
    r.Error(place, pair.dump() + " is out of range (use from <= to within " + std::to_string(int(lowest)) +
                       " and " + std::to_string(int(highest)) + ")");
}

void ReadEnvironmentCurve(FieldReader& r, const Json& entry, const std::string& at, const LevelTable& table,
                          LevelTable::Environment& env) {
  r.Int(entry, at, "extraEveryLevels", env.extraEveryLevels, 1, kMostLevels, false);
  r.Int(entry, at, "pickUpLevel", env.pickUpLevel, 0, table.levelsPerEnvironment - 1, false);
  // The limit of 0.9 keeps some delay between spawns: at the last level `LevelPlan` multiplies the
  // stagger by 1 - 0.9 = 0.1, and adds 2.7, rounded to 3, to the wave size.
  r.Number(entry, at, "quicken", env.quicken, 0.f, 0.9f, false, false);
  ReadRange(r, entry, at, "health", LevelTable::kLowestCurveHealth, 5000.f, env.healthFrom, env.healthTo);
  // `LevelPlan` rounds health to whole numbers. Over 42 levels there are 41 steps, so a rise from
  // 300 to 341 gives exactly one a level, while 300 to 340 is reported.
  if (env.HasHealthCurve() &&
      env.healthTo - env.healthFrom < static_cast<float>(table.levelsPerEnvironment - 1))
    r.Error(at + "/health", "rises by less than one a level (two levels would be alike; widen it)");
  // Matches the difficulties 0 to 2 in `LevelPlan`, which adds a share to the accuracy and rounds
  // down: 1.4 gives 1 with share 0 and 2 with share 0.618.
  ReadRange(r, entry, at, "accuracy", 0.f, 2.f, env.accuracyFrom, env.accuracyTo);
  if (entry.contains("types")) ReadTypeList(r, entry["types"], at + "/types", table, env.types);
  // A list with entries replaces the table's "everyLevels" rule for this environment; an empty one
  // leaves that rule in force.
  if (entry.contains("bossLevels")) {
    const Json& list = entry["bossLevels"];
    if (!list.is_array()) {
      r.Error(at + "/bossLevels", "expected a list of level numbers from 0 to 41, got " + list.dump());
    } else {
      for (size_t i = 0; i < list.size(); ++i) {
        // The type is tested first, so `get<int>` is reached only for whole numbers.
        if (!list[i].is_number_integer() || list[i].get<int>() < 0 ||
            list[i].get<int>() >= table.levelsPerEnvironment) {
          r.Error(at + "/bossLevels/" + std::to_string(i),
                  list[i].dump() + " is out of range (use a whole number from 0 to " +
                      std::to_string(table.levelsPerEnvironment - 1) + ")");
          continue;
        }
        env.bossLevels.push_back(list[i].get<int>());
      }
    }
  }
}

void ReadEnvironments(FieldReader& r, const Json& top, LevelTable& table) {
  const Json* envs = r.Member(top, "", "environments", "a list of {\"scene\": ...}");
  if (!envs) return;
  if (!envs->is_array() || envs->empty()) {
    r.Error("/environments", "expected a list of at least one {\"scene\": \"Env1\"}, got " + envs->dump());
    return;
  }
  for (size_t i = 0; i < envs->size(); ++i) {
    std::string at = "/environments/" + std::to_string(i);
    const Json& entry = (*envs)[i];
    if (!r.Object(entry, at,
                  {"scene", "extraEnemies", "scriptedEndingLevel", "extraEveryLevels", "pickUpLevel",
                   "bossLevels", "types", "health", "accuracy", "quicken"},
                  "{\"scene\": \"Env1\"}"))
      continue;
    LevelTable::Environment env;
    r.Text(entry, at, "scene", env.scene);
    r.Int(entry, at, "extraEnemies", env.extraEnemies, 0, kMostEnemies, false);
    r.Int(entry, at, "scriptedEndingLevel", env.scriptedEndingLevel, 0, table.levelsPerEnvironment - 1,
          false);
    ReadEnvironmentCurve(r, entry, at, table, env);
    // Must follow `ReadEnvironmentCurve`, which reads the environment's own pick-up level.
    // `LevelPlan` would otherwise mark one level with both endings.
    if (env.scriptedEndingLevel == env.PickUpLevel(table))
      r.Error(at + "/scriptedEndingLevel", "is the pick-up level " + std::to_string(env.PickUpLevel(table)) +
                                               " (a level ends one way; choose another)");
    table.environments.push_back(env);
  }
}

void ReadTable(FieldReader& r, const Json& top, LevelTable& table) {
  if (!r.Object(top, "",
                {"levelsPerEnvironment", "growth", "types", "boss", "randomSpawnerEvery", "waves",
                 "pickUpKillBaseLevel", "environments"},
                "{\"levelsPerEnvironment\": 42, \"growth\": ..., \"environments\": [...]}"))
    return;

  r.Int(top, "", "levelsPerEnvironment", table.levelsPerEnvironment, 1, kMostLevels);
  if (table.levelsPerEnvironment != LevelProgress::kLevelsPerEnvironment) {
    r.Error("/levelsPerEnvironment", std::to_string(table.levelsPerEnvironment) +
                                         " levels: the level screens and " + "the progress have " +
                                         std::to_string(LevelProgress::kLevelsPerEnvironment) + " (write " +
                                         std::to_string(LevelProgress::kLevelsPerEnvironment) + ")");
    // The error is already recorded; going on with the expected count lets the later checks use
    // the right level range, so a wrong count here doesn't cause false errors further down.
    table.levelsPerEnvironment = LevelProgress::kLevelsPerEnvironment;
  }
  r.Int(top, "", "pickUpKillBaseLevel", table.pickUpKillBaseLevel, 0, table.levelsPerEnvironment - 1);
  // 0 turns random spawners off. With 4, the 4th, 8th and 12th enemies of a level are random,
  // except where the boss takes the last place.
  r.Int(top, "", "randomSpawnerEvery", table.randomSpawnerEvery, 0, kMostEnemies, false);
  ReadGrowth(r, top, table);
  ReadTypes(r, top, table);

  if (const Json* boss = r.Member(top, "", "boss", "{\"type\": 3, \"everyLevels\": 7}");
      boss &&
      r.Object(*boss, "/boss", {"type", "everyLevels", "health"}, "{\"type\": 3, \"everyLevels\": 7}")) {
    r.Int(*boss, "/boss", "type", table.bossType, 0, LevelTable::kEnemyTypes - 1);
    // 0 turns the rule off. Levels count from 0, so 7 puts a boss in levels 6, 13, 20, 27, 34 and
    // 41.
    r.Int(*boss, "/boss", "everyLevels", table.bossEveryLevels, 0, kMostLevels);
    ReadRange(r, *boss, "/boss", "health", LevelTable::kLowestCurveHealth, 5000.f, table.bossHealthFrom,
              table.bossHealthTo);
  }
  if (const Json* waves = r.Member(
          top, "", "waves", "{\"opening\": ..., \"size\": ..., \"leftStanding\": ..., \"stagger\": ...}");
      waves &&
      r.Object(*waves, "/waves", {"opening", "size", "leftStanding", "stagger"}, "{\"opening\": 3, ...}")) {
    r.Int(*waves, "/waves", "opening", table.openingWave, 1, kMostEnemies);
    r.Int(*waves, "/waves", "size", table.waveSize, 1, kMostEnemies);
    r.Int(*waves, "/waves", "leftStanding", table.leftStanding, 0, kMostEnemies);
    r.Number(*waves, "/waves", "stagger", table.stagger, 0.f, 50.f);
    // A wave is released at the number of enemies released so far minus `leftStanding`: with 3
    // opening enemies and 1 left standing, the second wave comes after 2 kills; with 3 left
    // standing it would need 0.
    if (table.leftStanding >= table.openingWave)
      r.Error("/waves/leftStanding",
              std::to_string(table.leftStanding) + " is not below opening " +
                  std::to_string(table.openingWave) +
                  " (the second wave would come at the start with the first; lower it)");
  }
  ReadEnvironments(r, top, table);
  // Counts the entries in the JSON, not those stored, so an entry skipped for its own error
  // doesn't also look missing. A list that is empty or no list at all has been reported by
  // `ReadEnvironments`.
  if (top.contains("environments") && top["environments"].is_array() && !top["environments"].empty() &&
      top["environments"].size() != static_cast<size_t>(keys::kEnvironments))
    r.Error("/environments", "holds " + std::to_string(top["environments"].size()) +
                                 " environments (the game has " + std::to_string(keys::kEnvironments) +
                                 "; give one entry each)");
}

}  // namespace

LevelTable LevelTable::Parse(std::string_view text, std::string fileName) {
  LevelTable table;
  FieldReader r(fileName, table.errors_, "docs/levels.md");
  r.Read(text, [&](const Json& top) { ReadTable(r, top, table); });
  // `LevelPlan::Generate` loops over the environments, so a table with errors yields no levels
  // instead of half-checked ones.
  if (!table.errors_.empty()) table.environments.clear();
  return table;
}

LevelTable LevelTable::Read(const std::filesystem::path& path, std::string fileName) {
  LevelTable table;
  std::string text;
  FieldReader file(fileName, table.errors_, "docs/levels.md");
  // On failure the returned table carries the file error; on success `Parse` builds a new one with
  // its own error list.
  if (!file.ReadFile(path, text, "check the assets folder")) return table;
  return Parse(text, std::move(fileName));
}

std::filesystem::path LevelTable::DefaultFile() {
  return std::filesystem::path(TPS_ASSETS_DIR) / "data" / "levels.json";
}

}  // namespace tps
