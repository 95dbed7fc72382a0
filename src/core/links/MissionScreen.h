#pragma once

namespace tps {

/// The screens of a mission that stop play, by their place in the screens manager's `Screens` list.
/// Buttons and animation events name them by number (0, 1, 2); code names them here.
enum class MissionScreen { Pause = 0, MissionComplete = 1, MissionFailed = 2 };

inline int ScreenIndex(MissionScreen screen) {
  return static_cast<int>(screen);
}

}  // namespace tps
