#pragma once
#include <string>

namespace tps {

/// One day of the daily-reward calendar.
struct DailyReward {
  int day = 1;         // 1-based place in the calendar
  int amount = 0;      // what the day is worth (coins, or a count of the item)
  std::string itemId;  // empty: the amount is coins
};

}  // namespace tps
