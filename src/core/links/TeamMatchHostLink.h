#pragma once

namespace tps {

class GameObject;

/// The mission controller as the team match reaches it (implemented by `GameManagerScript`): the
/// player's place, control and health when a match starts and after each of the player's deaths.
/// Found with `FindObjectImplementing<TeamMatchHostLink>()`.
class TeamMatchHostLink {
 public:
  /// Moves the player to the point's position and rotation (the camera follows at once).
  virtual void ResetPlayerFPSPosition(GameObject* playerPos) = 0;
  /// Hands control to the player's shooter controller.
  virtual void SwitchToFPSController() = 0;
  /// The player's health back to the full 500.
  virtual void PlayerHealthRefiller() = 0;
  /// Undoes what the player's death changed besides the health: the death sequence is put away (so
  /// the next death plays it again) and the body's death pose is cleared.
  virtual void RestoreAfterRespawn() = 0;

 protected:
  ~TeamMatchHostLink() = default;
};

}  // namespace tps
