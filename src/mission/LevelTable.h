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
  };

  int levelsPerEnvironment = 42;
  int firstEnemies = 3;
  int extraEveryLevels = 3;
  int maxEnemies = 24;
  std::vector<TypeEntry> types;
  int bossType = 3;
  int bossEveryLevels = 7;
  int randomSpawnerEvery = 0;
  int openingWave = 3;
  int waveSize = 3;
  int leftStanding = 1;
  float stagger = 1.5f;
  int pickUpKillBaseLevel = 6;
  std::vector<Environment> environments;

  static constexpr int kEnemyTypes = 5;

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
