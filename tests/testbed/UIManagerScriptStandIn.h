#pragma once
// Answers for the in-mission screens manager in test scenes and counts what it was asked for.
#include <string>

#include "platform/core/Behaviour.h"

namespace tps {

class UIManagerScriptStandIn : public Behaviour {
  TPS_TYPE(UIManagerScriptStandIn)
 public:
  int screenRequests = 0;
  int lastScreen = -1;
  float lastDelay = -1;
  int headshots = 0;
  int popups = 0;
  std::string lastPopup;
  int soloUIHidden = 0;
  int otherUICalls = 0;
  bool otherUIShown = true;

  void TriggerScreen(int screenID, float time);
  void TriggerHeadshot() { ++headshots; }
  void TriggerPopUpMessage(std::string message);
  void DisableSoloModeOtherUI() { ++soloUIHidden; }
  void ToSetOtherUI(bool toSet);
};

}  // namespace tps
