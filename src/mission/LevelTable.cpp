/*
 * Reads the level rules from JSON and checks them in one pass, gathering problems instead of
 * stopping at the first. Read loads the text and hands it to Parse, which sends each section
 * through a FieldReader that writes into the table's own error list. Order matters: the level
 * count is settled first because it bounds later level indexes, and the pick-up level is read
 * before the environments that are compared with it. A syntax error or a top value that is not an
 * object ends the parse early, since there is nothing further to check.
 */
#include "mission/LevelTable.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "core/SaveKeys.h"
#include "mission/LevelProgress.h"

namespace tps {

namespace {

using Json = nlohmann::json;

// Reads one object's keys, reporting each problem with the file and the JSON pointer.
class FieldReader {
 public:
  // The error list is held by reference, so it must outlive the reader, and a problem shows in the
  // table as soon as it is reported.
  FieldReader(std::string fileName, std::vector<std::string>& errors)
      : fileName_(std::move(fileName)), errors_(errors) {}

  void Error(const std::string& pointer, const std::string& message) {
    errors_.push_back(fileName_ + ": " + (pointer.empty() ? "/" : pointer) + ": " + message);
  }

  /// False (reported) when `value` is not an object or holds a key outside `known`.
  bool Object(const Json& value, const std::string& at, std::initializer_list<const char*> known,
              const char* example) {
    if (!value.is_object()) {
      Error(at, std::string("expected an object ") + example + ", got " + value.dump());
      return false;
    }
    std::set<std::string> names(known.begin(), known.end());
    // An unknown key adds an error but does not stop the reading, so the known keys of the same
    // object are still checked and reported in the same run.
    for (auto it = value.begin(); it != value.end(); ++it)
      if (!names.count(it.key()))
        Error(at + "/" + it.key(), "unknown key (check its spelling against docs/levels.md)");
    return true;
  }

  // On a problem `out` keeps its earlier value, normally the table's default, which later checks
  // then work with. With `required` false a missing key is accepted silently and means that
  // default.
  void Int(const Json& o, const std::string& at, const char* key, int& out, int min, int max,
           bool required = true) {
    auto it = o.find(key);
    std::string range = "from " + std::to_string(min) + " to " + std::to_string(max);
    if (it == o.end()) {
      if (required) Error(at, std::string("no \"") + key + "\" (add a whole number " + range + ")");
      return;
    }
    if (!it->is_number_integer()) {
      Error(at + "/" + key,
            "expected a whole number, got " + it->dump() + " (write it without quotes or a decimal point)");
      return;
    }
    // The range is tested in the wider type before narrowing, so 5000000000 is reported instead of
    // being cut down to some other int.
    long long v = it->get<long long>();
    if (v < min || v > max) {
      Error(at + "/" + key, std::to_string(v) + " is out of range (use a whole number " + range + ")");
      return;
    }
    out = static_cast<int>(v);
  }

  void Number(const Json& o, const std::string& at, const char* key, float& out, float min, float max) {
    auto it = o.find(key);
    std::string range = "from " + Short(min) + " to " + Short(max);
    if (it == o.end()) {
      Error(at, std::string("no \"") + key + "\" (add a number " + range + ")");
      return;
    }
    if (!it->is_number()) {
      Error(at + "/" + key, "expected a number, got " + it->dump() + " (write it without quotes)");
      return;
    }
    double v = it->get<double>();
    // Written as a negation so that a NaN, which fails both comparisons, would be reported too.
    if (!(v >= min && v <= max)) {
      Error(at + "/" + key, Short(static_cast<float>(v)) + " is out of range (use a number " + range + ")");
      return;
    }
    out = static_cast<float>(v);
  }

  void Text(const Json& o, const std::string& at, const char* key, std::string& out) {
    auto it = o.find(key);
    if (it == o.end()) {
      Error(at, std::string("no \"") + key + "\" (add it as text in double quotes)");
    } else if (!it->is_string() || it->get<std::string>().empty()) {
      Error(at + "/" + key, "expected a scene name in double quotes, got " + it->dump());
    } else {
      out = it->get<std::string>();
    }
  }

  // The pointer leads into `o` itself, so it is valid only while the parsed document lives and is
  // not changed.
  const Json* Member(const Json& o, const std::string& at, const char* key, const char* what) {
    auto it = o.find(key);
    if (it != o.end()) return &*it;
    Error(at, std::string("no \"") + key + "\" (add " + what + ")");
    return nullptr;
  }

 private:
  // Stream formatting keeps messages short: 50 prints as "50", where std::to_string would give
  // "50.000000".
  static std::string Short(float v) {
    std::ostringstream s;
    s << v;
    return s.str();
  }
  std::string fileName_;
  std::vector<std::string>& errors_;
};

constexpr int kMostLevels = 1000;
constexpr int kMostEnemies = 500;

void ReadGrowth(FieldReader& r, const Json& top, LevelTable& table) {
  const Json* growth =
      r.Member(top, "", "growth", "{\"firstEnemies\": ..., \"extraEveryLevels\": ..., \"maxEnemies\": ...}");
  if (!growth || !r.Object(*growth, "/growth", {"firstEnemies", "extraEveryLevels", "maxEnemies"},
                           "{\"firstEnemies\": 3, ...}"))
    return;
  r.Int(*growth, "/growth", "firstEnemies", table.firstEnemies, 1, kMostEnemies);
  // The minimum is 1 because LevelPlan divides the level index by this value.
  r.Int(*growth, "/growth", "extraEveryLevels", table.extraEveryLevels, 1, kMostLevels);
  r.Int(*growth, "/growth", "maxEnemies", table.maxEnemies, 1, kMostEnemies);
  // Compares whatever the fields now hold, so a default can take part: firstEnemies 30 with no
  // maxEnemies reports the missing key and also 24 being below 30.
  if (table.maxEnemies < table.firstEnemies)
    r.Error("/growth/maxEnemies", std::to_string(table.maxEnemies) + " is below firstEnemies " +
                                      std::to_string(table.firstEnemies) + " (raise it)");
}

void ReadTypes(FieldReader& r, const Json& top, LevelTable& table) {
  const Json* types = r.Member(top, "", "types", "a list of {\"type\": ..., \"fromLevel\": ...}");
  if (!types) return;
  if (!types->is_array() || types->empty()) {
    r.Error("/types",
            "expected a list of at least one {\"type\": 0, \"fromLevel\": 0}, got " + types->dump());
    return;
  }
  bool fromStart = false;
  for (size_t i = 0; i < types->size(); ++i) {
    std::string at = "/types/" + std::to_string(i);
    const Json& entry = (*types)[i];
    if (!r.Object(entry, at, {"type", "fromLevel"}, "{\"type\": 0, \"fromLevel\": 0}")) continue;
    LevelTable::TypeEntry t;
    r.Int(entry, at, "type", t.type, 0, LevelTable::kEnemyTypes - 1);
    // The upper bound is the last level index, so levelsPerEnvironment has to be final before this
    // runs.
    r.Int(entry, at, "fromLevel", t.fromLevel, 0, table.levelsPerEnvironment - 1);
    // A missing or rejected fromLevel leaves the default 0 and counts as joining from the start,
    // which avoids a second, misleading error below.
    fromStart = fromStart || t.fromLevel == 0;
    table.types.push_back(t);
  }
  // Without such a type the pool for level 0 would be empty, and LevelPlan takes a remainder by
  // the pool's size.
  if (!fromStart) r.Error("/types", "no type joins at level 0 (give one entry \"fromLevel\": 0)");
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
    if (!r.Object(entry, at, {"scene", "extraEnemies", "scriptedEndingLevel"}, "{\"scene\": \"Env1\"}"))
      continue;
    LevelTable::Environment env;
    r.Text(entry, at, "scene", env.scene);
    r.Int(entry, at, "extraEnemies", env.extraEnemies, 0, kMostEnemies, false);
    r.Int(entry, at, "scriptedEndingLevel", env.scriptedEndingLevel, 0, table.levelsPerEnvironment - 1,
          false);
    // An environment without a scripted ending holds -1, which cannot match, as the pick-up level
    // is at least 0.
    if (env.scriptedEndingLevel == table.pickUpKillBaseLevel)
      r.Error(at + "/scriptedEndingLevel", "is the pick-up level " +
                                               std::to_string(table.pickUpKillBaseLevel) +
                                               " (a level ends one way; choose another)");
    table.environments.push_back(env);
  }
}

}  // namespace

LevelTable LevelTable::Parse(std::string_view text, std::string fileName) {
  LevelTable table;
  FieldReader r(fileName, table.errors_);
  Json top;
  try {
    top = Json::parse(text.begin(), text.end());
  } catch (const Json::parse_error& e) {
    r.Error("", std::string("not valid JSON: ") + e.what() + " (fix the syntax at that byte)");
    return table;
  }
  if (!r.Object(top, "",
                {"levelsPerEnvironment", "growth", "types", "boss", "randomSpawnerEvery", "waves",
                 "pickUpKillBaseLevel", "environments"},
                "{\"levelsPerEnvironment\": 42, \"growth\": ..., \"environments\": [...]}"))
    return table;

  r.Int(top, "", "levelsPerEnvironment", table.levelsPerEnvironment, 1, kMostLevels);
  if (table.levelsPerEnvironment != LevelProgress::kLevelsPerEnvironment) {
    r.Error("/levelsPerEnvironment", std::to_string(table.levelsPerEnvironment) +
                                         " levels: the level screens and " + "the progress have " +
                                         std::to_string(LevelProgress::kLevelsPerEnvironment) + " (write " +
                                         std::to_string(LevelProgress::kLevelsPerEnvironment) + ")");
    // The required count replaces the wrong one so that the level indexes below are checked
    // against the real range, 0 to 41. The error stays in the list, so the table still fails.
    table.levelsPerEnvironment = LevelProgress::kLevelsPerEnvironment;
  }
  r.Int(top, "", "pickUpKillBaseLevel", table.pickUpKillBaseLevel, 0, table.levelsPerEnvironment - 1);
  // Optional; 0, also the default, means no random spawners.
  r.Int(top, "", "randomSpawnerEvery", table.randomSpawnerEvery, 0, kMostEnemies, false);
  ReadGrowth(r, top, table);
  ReadTypes(r, top, table);

  if (const Json* boss = r.Member(top, "", "boss", "{\"type\": 3, \"everyLevels\": 7}");
      boss && r.Object(*boss, "/boss", {"type", "everyLevels"}, "{\"type\": 3, \"everyLevels\": 7}")) {
    r.Int(*boss, "/boss", "type", table.bossType, 0, kEnemyTypes - 1);
    // 0 is allowed and turns boss levels off; LevelPlan tests for it before taking the remainder.
    r.Int(*boss, "/boss", "everyLevels", table.bossEveryLevels, 0, kMostLevels);
  }
  if (const Json* waves = r.Member(
          top, "", "waves", "{\"opening\": ..., \"size\": ..., \"leftStanding\": ..., \"stagger\": ...}");
      waves &&
      r.Object(*waves, "/waves", {"opening", "size", "leftStanding", "stagger"}, "{\"opening\": 3, ...}")) {
    r.Int(*waves, "/waves", "opening", table.openingWave, 1, kMostEnemies);
    r.Int(*waves, "/waves", "size", table.waveSize, 1, kMostEnemies);
    r.Int(*waves, "/waves", "leftStanding", table.leftStanding, 0, kMostEnemies);
    r.Number(*waves, "/waves", "stagger", table.stagger, 0.f, 50.f);
    // Opening 3 with 3 left standing gives the second wave a threshold of 3 - 3 = 0, already met
    // before any kill. Checking the opening wave is enough, because the released count only grows
    // with later waves.
    if (table.leftStanding >= table.openingWave)
      r.Error("/waves/leftStanding",
              std::to_string(table.leftStanding) + " is not below opening " +
                  std::to_string(table.openingWave) +
                  " (the second wave would come at the start with the first; lower it)");
  }
  ReadEnvironments(r, top, table);
  // A missing, mistyped or empty list was reported by ReadEnvironments and is passed over here.
  // The size comes from the JSON, since entries that are not objects never reach
  // table.environments.
  if (top.contains("environments") && top["environments"].is_array() && !top["environments"].empty() &&
      top["environments"].size() != static_cast<size_t>(keys::kEnvironments))
    r.Error("/environments", "holds " + std::to_string(top["environments"].size()) +
                                 " environments (the game has " + std::to_string(keys::kEnvironments) +
                                 "; give one entry each)");
  // Must follow the last check, so that an error from any section empties the list.
  if (!table.errors_.empty()) table.environments.clear();
  return table;
}

LevelTable LevelTable::Read(const std::filesystem::path& path, std::string fileName) {
  // Binary mode keeps the bytes as stored, so the byte position in a syntax error matches the
  // file.
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    LevelTable table;
    table.errors_.push_back(fileName + ": /: cannot be read from " + path.string() +
                            " (check the assets folder)");
    return table;
  }
  std::ostringstream text;
  text << file.rdbuf();
  return Parse(text.str(), std::move(fileName));
}

std::filesystem::path LevelTable::DefaultFile() {
  return std::filesystem::path(TPS_ASSETS_DIR) / "data" / "levels.json";
}

}  // namespace tps
