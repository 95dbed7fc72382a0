#pragma once
// The in-mission screens manager as the mission tests need it: screens requested after real seconds,
// one result screen per mission, the stopping time scale, the result interstitials, pause and resume,
// and the buttons that leave the mission.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

class MissionScreensStandIn : public Behaviour {
  TPS_TYPE(MissionScreensStandIn)
 public:
  std::vector<GameObjectRef> Screens;
  bool isGamePause = false;
  GameObjectRef crosshair;
  /// Requests made and screens actually shown, for the scripts.
  int requests = 0;
  int shown = 0;

  void Awake() override;
  void TriggerScreen(int screenID, float time);
  void TriggerScreenWithoutDelay(int screenID);
  void BtnOnResumeClick();
  void BtnOnNextClick();
  void BtnOnRestartClick();
  void BtnOnMainClick(std::string sceneName);
  void DisableSoloModeOtherUI() { soloExtrasHidden = true; }
  void ToSetOtherUI(bool toSet) { otherUIShown = toSet; }

  bool soloExtrasHidden = false;
  bool otherUIShown = true;

 private:
  Routine ShowAfter(int screenID, float time);
  bool ResultScreenUp() const;
};

}  // namespace tps
