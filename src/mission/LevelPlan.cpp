#include "mission/LevelPlan.h"

#include <algorithm>
#include <cmath>

#include "mission/LevelPlacemenetManager.h"

namespace tps {

namespace {

std::vector<int> TypesAt(const std::vector<LevelTable::TypeEntry>& types, int level) {
  std::vector<int> pool;
  for (const LevelTable::TypeEntry& entry : types)
    if (entry.fromLevel <= level) pool.push_back(entry.type);
  return pool;
}

bool IsBossLevel(const LevelTable& table, const LevelTable::Environment& environment, int level) {
  if (!environment.bossLevels.empty())
    return std::find(environment.bossLevels.begin(), environment.bossLevels.end(), level) !=
           environment.bossLevels.end();
  return table.bossEveryLevels > 0 && (level + 1) % table.bossEveryLevels == 0;
}

}  // namespace

// The count grows by one every few levels; health rises a little every level and accuracy along the
// environment's curve; toward the last level the waves come larger and closer together.
LevelPlan::Level LevelPlan::GenerateLevel(const LevelTable& table, const LevelTable::Environment& environment,
                                          int level) {
  Level out;
  const int every = environment.extraEveryLevels > 0 ? environment.extraEveryLevels : table.extraEveryLevels;
  out.enemies = std::min(table.maxEnemies, table.firstEnemies + level / every + environment.extraEnemies);
  out.scriptedEnding = level == environment.scriptedEndingLevel;
  out.pickUpMakesKillBased = level == environment.PickUpLevel(table);
  out.killBased = !out.scriptedEnding && !out.pickUpMakesKillBased;

  const float along = table.levelsPerEnvironment > 1
                          ? static_cast<float>(level) / static_cast<float>(table.levelsPerEnvironment - 1)
                          : 0.f;
  std::vector<int> pool = TypesAt(environment.types.empty() ? table.types : environment.types, level);
  const bool bossLevel = IsBossLevel(table, environment, level);
  const float health =
      environment.HasHealthCurve()
          ? std::round(environment.healthFrom + (environment.healthTo - environment.healthFrom) * along)
          : 0.f;
  const float bossHealth =
      table.bossHealthTo > 0.f
          ? std::round(table.bossHealthFrom + (table.bossHealthTo - table.bossHealthFrom) * along)
          : 0.f;
  const float accuracy =
      environment.HasAccuracyCurve()
          ? environment.accuracyFrom + (environment.accuracyTo - environment.accuracyFrom) * along
          : -1.f;
  const int waveSize = table.waveSize + static_cast<int>(std::lround(environment.quicken * 3.f * along));
  const float stagger = table.stagger * (1.f - environment.quicken * along);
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
      waveLimit = waveSize;
      threshold = std::max(0, released - table.leftStanding);
    }
    Spawner s;
    bool bossSlot = bossLevel && i == out.enemies - 1;
    s.random = !bossSlot && table.randomSpawnerEvery > 0 && (i + 1) % table.randomSpawnerEvery == 0;
    s.type = bossSlot ? table.bossType : s.random ? -1 : pool[static_cast<size_t>(i + level) % pool.size()];
    s.spawnTime = static_cast<float>(inWave) * stagger;
    s.afterKills = threshold;
    s.wave = wave;
    s.health = bossSlot ? bossHealth : health;
    // A share of the enemies fights a step better, growing with the curve (the golden ratio spreads it);
    // the boss as the better half of its level, never below normal.
    if (accuracy >= 0.f) {
      const float share = bossSlot ? 0.5f : std::fmod(static_cast<float>(i) * 0.618034f, 1.f);
      s.difficulty = std::clamp(static_cast<int>(std::floor(accuracy + share)), bossSlot ? 1 : 0, 2);
    }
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
