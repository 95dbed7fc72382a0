// The small pure rules of the enemies, the player wrapper and the spawn points.
#include <gtest/gtest.h>

#include <string>

#include "mission/EnemyDeathRules.h"
#include "mission/EnemyHitRules.h"
#include "mission/EnemySpawner.h"
#include "mission/TPS_PlayerHandlerScript.h"

namespace tps {
namespace {

TEST(MissionRules, CombatTextTypeByDraw) {
  // Draws over [0, 9): 0-1 hit, 2-3 critical, 4-5 miss, 6-8 heal.
  const int expected[9] = {2, 2, 3, 3, 1, 1, 4, 4, 4};
  for (int draw = 0; draw < 9; ++draw) EXPECT_EQ(EnemyHitRules::CombatTextType(draw), expected[draw]) << draw;
}

TEST(MissionRules, HealthPercentLabel) {
  // Halves round up (37.5, 0.5); a refill may go past the maximum; no maximum shows 0.
  struct Case {
    int current, maximum;
    const char* label;
  } cases[] = {
      {45, 120, "  38%"}, {120, 120, "  100%"}, {0, 120, "  0%"}, {1, 200, "  1%"},
      {1, 201, "  0%"},   {500, 120, "  417%"}, {10, 0, "  0%"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(EnemyDeathRules::PercentLabel(c.current, c.maximum), c.label) << c.current << "/" << c.maximum;
}

TEST(MissionRules, WeaponHolderHiddenBySlot) {
  const int expected[] = {0, 1, 2, 1, -1, -1, -1, -1};
  for (int slot = 0; slot < 8; ++slot)
    EXPECT_EQ(TPS_PlayerHandlerScript::HolderForSlot(slot), expected[slot]) << slot;
  EXPECT_EQ(TPS_PlayerHandlerScript::HolderForSlot(-1), -1);
}

TEST(MissionRules, SpawnerTypeFlagsInOrder) {
  EnemySpawner spawner;
  EXPECT_EQ(spawner.FlaggedType(), -1);
  spawner.isRifle = true;
  EXPECT_EQ(spawner.FlaggedType(), 4);
  spawner.isBoss = true;
  EXPECT_EQ(spawner.FlaggedType(), 3);
  spawner.isShotgun = true;
  EXPECT_EQ(spawner.FlaggedType(), 1);
  spawner.isPistol = true;
  EXPECT_EQ(spawner.FlaggedType(), 0);
  spawner.isAssault = true;
  EXPECT_EQ(spawner.FlaggedType(), 2);
}

}  // namespace
}  // namespace tps
