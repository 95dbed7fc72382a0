#pragma once
// The mission controller as the HUD tests need it: the headshot score the screens manager raises and
// the interstitials it asks for, recorded for the scripts.
#include <vector>

#include "core/links/MissionControllerLink.h"
#include "platform/core/Behaviour.h"

namespace tps {

class HudMissionStandIn : public Behaviour, public MissionControllerLink {
  TPS_TYPE(HudMissionStandIn)
 public:
  int totalHeadshot = 0;
  std::vector<int> adsShown;

  void TriggerAds(int sceneID) override { adsShown.push_back(sceneID); }
  void ResetPlayerFPSPosition(GameObject*) override {}
  void SwitchToFPSController() override {}
  void PlayerHealthRefiller() override {}
  void RestoreAfterRespawn() override {}
  void CountHeadshot() override { totalHeadshot += 1; }
  int TotalKilledEnemies() const override { return 0; }
  void CountEnemyKill() override {}
  GameObjectRef GetEnemyWithID(int) const override { return {}; }
};

}  // namespace tps
