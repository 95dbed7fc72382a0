#pragma once
// Answers for the mission controller in test scenes: the kill count, the counter refreshes it was
// asked for, and the enemy templates by type number.
#include <vector>

#include "core/links/MissionControllerLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

class GameManagerScriptStandIn : public Behaviour, public MissionControllerLink {
  TPS_TYPE(GameManagerScriptStandIn)
 public:
  int totalKilledEnemies = 0;
  int counterUpdates = 0;
  std::vector<GameObjectRef> Enemies;

  void SetEnemyCounter() { ++counterUpdates; }
  int TotalKilledEnemies() const override { return totalKilledEnemies; }
  void CountEnemyKill() override;
  void CountHeadshot() override {}
  GameObjectRef GetEnemyWithID(int enemiyID) const override;
  void TriggerAds(int) override {}
  void ResetPlayerFPSPosition(GameObject*) override {}
  void SwitchToFPSController() override {}
  void PlayerHealthRefiller() override {}
  void RestoreAfterRespawn() override {}
};

}  // namespace tps
