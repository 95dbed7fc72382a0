#pragma once
// The in-mission screens manager as the test scenes need it: screens requested after real seconds, one
// result screen per mission, the stopping time scale, the result interstitials, pause and resume, the
// buttons that leave the mission; and counts of what it was asked for.
#include <string>
#include <vector>

#include "core/links/ScreensManagerLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

class UIManagerScriptStandIn : public Behaviour, public ScreensManagerLink {
  TPS_TYPE(UIManagerScriptStandIn)
 public:
  std::vector<GameObjectRef> Screens;
  bool isGamePause = false;
  GameObjectRef crosshair;

  int screenRequests = 0;
  int shown = 0;
  int lastScreen = -1;
  float lastDelay = -1;
  int headshots = 0;
  int popups = 0;
  std::string lastPopup;
  int soloUIHidden = 0;
  int otherUICalls = 0;
  bool otherUIShown = true;
  bool playerDown = false;

  void TriggerScreen(MissionScreen screenID, float time) override;
  void TriggerScreenWithoutDelay(MissionScreen screenID);
  GameObject* ScreenObject(MissionScreen screenID) const override;
  bool IsGamePaused() const override { return isGamePause; }
  void SetGamePaused(bool paused) override { isGamePause = paused; }
  void ToSetPlayerUI(bool) override {}
  void TriggerHeadshot() override { ++headshots; }
  void TriggerPopUpMessage(std::string message) override;
  void DisableSoloModeOtherUI() override { ++soloUIHidden; }
  void ToSetOtherUI(bool toSet) override;
  void ToSetTDMPlayerUI(bool) override {}
  void SetPlayerDown(bool down) override { playerDown = down; }
  void BtnOnResumeClick();
  void BtnOnNextClick();
  void BtnOnRestartClick();
  void BtnOnMainClick(std::string sceneName);

 private:
  Routine ShowAfter(MissionScreen screenID, float time);
  bool ResultScreenUp() const;
};

}  // namespace tps
