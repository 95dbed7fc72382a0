/*
 * Counts mission time in variables owned by the caller and formats it.
 */
#include "hud/MissionClockRules.h"

#include <cmath>
#include <cstdio>

namespace tps {

void MissionClockRules::Advance(float& secondsCount, int& minuteCount, int& hourCount, float deltaTime) {
  float seconds = secondsCount + deltaTime;
  if (seconds >= 60.f) {
    // 59.99 s plus 0.02 s becomes 0 s of the next minute, not 0.01 s.
    secondsCount = 0.f;
    ++minuteCount;
  } else {
    secondsCount = seconds;
  }
  if (minuteCount >= 60) {
    minuteCount = 0;
    ++hourCount;
  }
}

std::string MissionClockRules::Text(int minuteCount, float secondsCount) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d", minuteCount, static_cast<int>(std::floor(secondsCount)));
  return text;
}

}  // namespace tps
