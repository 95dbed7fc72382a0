#pragma once
#include <string_view>

namespace tps {

/// The ways out of a mission, behind the loading screen: the next level, the same level again, or a
/// named scene (the main menu "MM"). The screens manager's buttons call these.
class MissionSceneLoads {
 public:
  /// The holder's `selectedLevelID` + 1 (it stays on the last level), then the mission scene again.
  static bool NextLevel();
  /// The mission scene again, counted as one event toward the rate prompt.
  static bool Restart();
  static bool LoadScene(std::string_view sceneName);
};

}  // namespace tps
