#pragma once
#include "platform/core/GameObject.h"

namespace tps {

/// The mission controller as the HUD, the enemies and the spawners reach it (implemented by
/// `GameManagerScript`): the kill and headshot scores, the enemy templates, the interstitials of the
/// result screens, and the player's place, control and health in a team match. Found with
/// `FindObjectImplementing<MissionControllerLink>()`.
class MissionControllerLink {
 public:
  /// `totalKilledEnemies`.
  virtual int TotalKilledEnemies() const = 0;
  /// One more kill: the score, then the HUD kill counter.
  virtual void CountEnemyKill() = 0;
  /// One more headshot for the result screens to pay.
  virtual void CountHeadshot() = 0;
  /// The enemy template of type `enemiyID`, or none.
  virtual GameObjectRef GetEnemyWithID(int enemiyID) const = 0;
  /// Interstitial placement `sceneID`.
  virtual void TriggerAds(int sceneID) = 0;

  // The player in a team match, at its start and after each of the player's deaths.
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
  ~MissionControllerLink() = default;
};

}  // namespace tps
