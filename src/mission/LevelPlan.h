#pragma once
#include <string>
#include <vector>

#include "mission/LevelTable.h"

namespace tps {

class LevelPlacemenetManager;

/// Every solo level expanded from the level table: its enemy total, how it is won, and its spawn points
/// wave by wave. The scene builders place these; the placement manager takes the totals and flags.
class LevelPlan {
 public:
  struct Spawner {
    int type = 0;           // enemy template number; -1 with `random`
    bool random = false;    // picks template 0 or 1 when it spawns
    float spawnTime = 0.f;  // scaled seconds after its wave is released
    int afterKills = -1;    // kill count that releases it; -1: with the level's enemy group
    int wave = 0;
    float health = 0.f;   // kept by the spawner from 200 up; 0: rolled when it spawns
    int difficulty = -1;  // the enemy's AI difficulty; -1: the template's
  };
  struct Level {
    int enemies = 0;
    bool killBased = true;
    bool pickUpMakesKillBased = false;  // won by kills only once its pick-up flags it
    bool scriptedEnding = false;
    std::vector<Spawner> spawners;
  };
  struct Environment {
    std::string scene;
    std::vector<Level> levels;
  };

  /// Expands a checked table; an unchecked or failed table gives no environments.
  static std::vector<Environment> Generate(const LevelTable& table);
  static Level GenerateLevel(const LevelTable& table, const LevelTable::Environment& environment, int level);
  /// Fills a placement manager's `EnemiesInLevel` and `isKillBAse` for one environment.
  static void ApplyTo(const Environment& environment, LevelPlacemenetManager& manager);
};

}  // namespace tps
