/*
 * Expands the rule table into concrete levels by arithmetic alone, so the same table gives the
 * same plan. Generate walks environments and levels, and GenerateLevel works out the total, the
 * way of winning and then one spawner per enemy in release order. ApplyTo copies totals and flags
 * by level index, so the order of levels must be kept.
 */
#include "mission/LevelPlan.h"

#include <algorithm>

#include "mission/LevelPlacemenetManager.h"

namespace tps {

namespace {

std::vector<int> TypesAt(const LevelTable& table, int level) {
  std::vector<int> pool;
  for (const LevelTable::TypeEntry& entry : table.types)
    if (entry.fromLevel <= level) pool.push_back(entry.type);
  return pool;
}

}  // namespace

LevelPlan::Level LevelPlan::GenerateLevel(const LevelTable& table, const LevelTable::Environment& environment,
                                          int level) {
  Level out;
  // Integer division makes the growth stepwise: 3 first enemies, one more per 3 levels and 2 extra
  // give 3 + 10 / 3 + 2 = 8 at level 10.
  out.enemies = std::min(table.maxEnemies,
                         table.firstEnemies + level / table.extraEveryLevels + environment.extraEnemies);
  out.scriptedEnding = level == environment.scriptedEndingLevel;
  out.pickUpMakesKillBased = level == table.pickUpKillBaseLevel;
  out.killBased = !out.scriptedEnding && !out.pickUpMakesKillBased;

  std::vector<int> pool = TypesAt(table, level);
  // Levels are 0-based, so a boss every 7 levels falls on indexes 6, 13, 20.
  bool bossLevel = table.bossEveryLevels > 0 && (level + 1) % table.bossEveryLevels == 0;
  // Waves: the opening group comes with the level's release, each later group once all but
  // `leftStanding` of the enemies released so far are down.
  int released = 0;
  int wave = 0;
  int inWave = 0;
  int waveLimit = table.openingWave;
  int threshold = -1;
  for (int i = 0; i < out.enemies; ++i) {
    if (inWave == waveLimit) {
      ++wave;
      inWave = 0;
      waveLimit = table.waveSize;
      // With opening 3, size 3 and 1 left standing, the fourth enemy waits for 2 kills and the
      // seventh for 5.
      threshold = std::max(0, released - table.leftStanding);
    }
    Spawner s;
    bool bossSlot = bossLevel && i == out.enemies - 1;
    s.random = !bossSlot && table.randomSpawnerEvery > 0 && (i + 1) % table.randomSpawnerEvery == 0;
    // Adding the level shifts the starting type from level to level. The pool must not be empty,
    // which a checked table ensures by having a type at level 0.
    s.type = bossSlot ? table.bossType : s.random ? -1 : pool[static_cast<size_t>(i + level) % pool.size()];
    s.spawnTime = static_cast<float>(inWave) * table.stagger;
    s.afterKills = threshold;
    s.wave = wave;
    out.spawners.push_back(s);
    ++inWave;
    ++released;
  }
  return out;
}

std::vector<LevelPlan::Environment> LevelPlan::Generate(const LevelTable& table) {
  std::vector<Environment> out;
  if (!table.ok()) return out;
  for (const LevelTable::Environment& env : table.environments) {
    Environment plan{env.scene, {}};
    for (int level = 0; level < table.levelsPerEnvironment; ++level)
      plan.levels.push_back(GenerateLevel(table, env, level));
    out.push_back(std::move(plan));
  }
  return out;
}

void LevelPlan::ApplyTo(const Environment& environment, LevelPlacemenetManager& manager) {
  manager.EnemiesInLevel.clear();
  manager.isKillBAse.clear();
  for (const Level& level : environment.levels) {
    manager.EnemiesInLevel.push_back(level.enemies);
    manager.isKillBAse.push_back(level.killBased ? 1 : 0);
  }
}

}  // namespace tps
