#pragma once
#include <string>

namespace tps {

/// The mission clock's counting and text, apart from any label: seconds within the minute, minutes
/// within the hour, and hours (never shown).
struct MissionClockRules {
  /// Adds `deltaTime`. A minute wraps at 60 s and drops what went past it; an hour wraps at 60 minutes.
  static void Advance(float& secondsCount, int& minuteCount, int& hourCount, float deltaTime);
  /// "MM:SS": the minutes, then the whole seconds, each with at least two digits.
  static std::string Text(int minuteCount, float secondsCount);
};

}  // namespace tps
