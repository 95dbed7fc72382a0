#pragma once
// The mission controller as the HUD tests need it: the headshot score the screens manager raises and
// the interstitials it asks for, recorded for the scripts.
#include <vector>

#include "platform/core/Behaviour.h"

namespace tps {

class HudMissionStandIn : public Behaviour {
  TPS_TYPE(HudMissionStandIn)
 public:
  int totalHeadshot = 0;
  std::vector<int> adsShown;

  void TriggerAds(int sceneID) { adsShown.push_back(sceneID); }
};

}  // namespace tps
