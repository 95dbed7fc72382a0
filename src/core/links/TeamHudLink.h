#pragma once

namespace tps {

/// The in-mission screens manager as the team match reaches it (implemented by `UIManagerScript`).
/// Found with `FindObjectImplementing<TeamHudLink>()`.
class TeamHudLink {
 public:
  /// Shows or hides the HUD of team matches (and the touch controls with it).
  virtual void ToSetTDMPlayerUI(bool toSet) = 0;

 protected:
  ~TeamHudLink() = default;
};

}  // namespace tps
