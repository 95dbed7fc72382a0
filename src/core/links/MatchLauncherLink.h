#pragma once

namespace tps {

/// The main menu's hub as the team-match lobby reaches it (implemented by `MMHandler`): the load of the
/// chosen environment once the lobby has launched the match. Found with
/// `FindObjectImplementing<MatchLauncherLink>()`.
class MatchLauncherLink {
 public:
  /// Loads `envSceneName[selectedEnvID]` of the selection holder behind the loading screen.
  virtual void TriggerGameplay() = 0;

 protected:
  ~MatchLauncherLink() = default;
};

}  // namespace tps
