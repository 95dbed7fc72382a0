#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tps {

/// The compact rules the solo levels are made from (`assets/data/levels.json`, described in
/// docs/levels.md): how enemy counts grow with the level, which enemy types join when, how the spawners
/// come in waves, and the per-environment differences. LevelPlan expands it into every level.
/// The file is checked as a whole; each problem reads "FILE: /json/pointer: what is wrong (fix)", and a
/// table with problems holds no environments.
class LevelTable {
 public:
  struct TypeEntry {
    int type = 0;       // enemy template number of the mission controller (0 pistol ... 4 rifle)
    int fromLevel = 0;  // 0-based level index from which this type joins the mix
  };
  struct Environment {
    std::string scene;
    int extraEnemies = 0;
    int scriptedEndingLevel = -1;  // the level ended by a cut scene instead of the kill total; -1 none
    // What sets one environment's levels apart; each is optional and falls back to the shared rule.
    int extraEveryLevels = 0;                  // 0: the growth's
    int pickUpLevel = -1;                      // -1: pickUpKillBaseLevel
    std::vector<int> bossLevels;               // empty: every boss.everyLevels-th level
    std::vector<TypeEntry> types;              // empty: the shared types
    float healthFrom = 0, healthTo = 0;        // enemy health from the first level to the last; 0: rolled
    float accuracyFrom = -1, accuracyTo = -1;  // AI difficulty 0..2 along the levels; -1: the template's
    float quicken = 0;  // share by which waves come faster and larger toward the last level
    bool HasHealthCurve() const { return healthTo > 0; }
    bool HasAccuracyCurve() const { return accuracyFrom >= 0; }
    int PickUpLevel(const LevelTable& table) const {
      return pickUpLevel >= 0 ? pickUpLevel : table.pickUpKillBaseLevel;
    }
  };

  int levelsPerEnvironment = 42;
  int firstEnemies = 3;
  int extraEveryLevels = 3;
  int maxEnemies = 24;
  std::vector<TypeEntry> types;
  int bossType = 3;
  int bossEveryLevels = 7;
  /// The boss's health from the first level to the last; 0: the boss template's own.
  float bossHealthFrom = 0, bossHealthTo = 0;
  int randomSpawnerEvery = 0;
  int openingWave = 3;
  int waveSize = 3;
  int leftStanding = 1;
  float stagger = 1.5f;
  int pickUpKillBaseLevel = 6;
  std::vector<Environment> environments;

  static constexpr int kEnemyTypes = 5;
  /// A health curve starts here at least: the spawners keep health from 200 up and roll anything less.
  static constexpr float kLowestCurveHealth = 200;

  /// Parses and checks `text`; `fileName` ("data/levels.json") starts every error.
  static LevelTable Parse(std::string_view text, std::string fileName);
  /// Reads the file at `path` and parses it.
  static LevelTable Read(const std::filesystem::path& path, std::string fileName);
  /// `<assets>/data/levels.json`.
  static std::filesystem::path DefaultFile();

  bool ok() const { return errors_.empty(); }
  const std::vector<std::string>& errors() const { return errors_; }

 private:
  std::vector<std::string> errors_;
};

}  // namespace tps
