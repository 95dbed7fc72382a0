#pragma once
#include "core/links/MissionScreen.h"

namespace tps {

/// Screen requests from behaviours that keep no reference to the screens manager (level endings, the
/// player's death rule).
class ScreenRequests {
 public:
  /// Asks the scene's screens manager for `screen` after `realSeconds`; an error line when there is none,
  /// since the mission then cannot end on screen.
  static void Trigger(MissionScreen screen, float realSeconds);
};

}  // namespace tps
