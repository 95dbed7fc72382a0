#pragma once
#include <cstdint>

#include "platform/time/Clock.h"

namespace tps {

/// Time as the game sees it: a global time scale, scaled and real frame times, game time and the fixed
/// physics step. Scaled times stop when the scale is lowered; real times keep running.
class Time {
 public:
  static float timeScale() { return clock().timeScale; }
  /// Negative scales are bad data and read as 0.
  static void SetTimeScale(float scale);
  /// Scaled seconds of this frame; inside a fixed step, the fixed step.
  static float deltaTime() { return clock().deltaTime; }
  static float unscaledDeltaTime() { return clock().unscaledDeltaTime; }
  /// Scaled seconds since start.
  static double time() { return clock().gameTime; }
  /// Real seconds since start.
  static double realtimeSinceStartup() { return clock().realTime; }
  static float fixedDeltaTime() { return clock().fixedDeltaTime; }
  static void SetFixedDeltaTime(float seconds);
  static int64_t frameCount() { return clock().frameCount; }

  static Clock& clock();
  /// Back to the clocks of a fresh start.
  static void Reset();
};

}  // namespace tps
