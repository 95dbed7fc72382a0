// The starting-weapon rules: every rule that holds equips its slot in turn, so the last one decides.
#include <gtest/gtest.h>

#include "team/PlayerDanceAnimationHandlerScript.h"

namespace tps {
namespace {

struct Case {
  int progress[4];
  int dailyRewardGun;
  int slot;  // -1: the weapon stays
};

TEST(StartingWeaponTest, TheLastRuleThatHoldsDecides) {
  const Case cases[] = {
      {{1, 1, 1, 1}, 0, 1},  {{10, 1, 1, 1}, 0, 6}, {{2, 2, 2, 2}, 0, -1},  {{2, 3, 2, 2}, 0, 5},
      {{6, 7, 2, 2}, 0, 6},  {{13, 2, 2, 2}, 0, 7}, {{2, 2, 24, 2}, 0, 8},  {{25, 1, 1, 1}, 0, 9},
      {{2, 2, 2, 2}, 1, 11}, {{2, 2, 2, 2}, 2, 12}, {{40, 1, 9, 3}, 3, 10}, {{2, 2, 2, 2}, 4, -1},
      {{0, 2, 2, 2}, 0, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlayerDanceAnimationHandlerScript::StartingWeaponSlot(c.progress, c.dailyRewardGun), c.slot)
        << "progress " << c.progress[0] << " " << c.progress[1] << " " << c.progress[2] << " "
        << c.progress[3] << ", DailyRewardGun " << c.dailyRewardGun;
}

}  // namespace
}  // namespace tps
