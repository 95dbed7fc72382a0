#pragma once
#include "platform/core/GameObject.h"

namespace tps {

/// The mission controller as the HUD, the enemies and the spawners reach it (implemented by
/// `GameManagerScript`): the kill and headshot scores, the enemy templates and the interstitials of the
/// result screens. Found with `FindObjectImplementing<MissionControllerLink>()`.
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

 protected:
  ~MissionControllerLink() = default;
};

}  // namespace tps
