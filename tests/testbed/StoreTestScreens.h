#pragma once
#include "core/links/ScreensManagerLink.h"
#include "platform/core/Behaviour.h"

namespace tps {

/// Stands in for the in-mission screens manager in store tests: the pause flag the shop writes and the
/// control HUD switch it calls; the other requests of the screens manager do nothing here.
class StoreTestScreens : public Behaviour, public ScreensManagerLink {
  TPS_TYPE(StoreTestScreens)
 public:
  bool isGamePause = false;
  bool playerUI = false;
  int playerUICalls = 0;

  void ToSetPlayerUI(bool toSet) override { playerUI = toSet, ++playerUICalls; }
  void ToSetTDMPlayerUI(bool) override {}
  void SetGamePaused(bool paused) override { isGamePause = paused; }
  void TriggerScreen(MissionScreen, float) override {}
  GameObject* ScreenObject(MissionScreen) const override { return nullptr; }
  bool IsGamePaused() const override { return isGamePause; }
  void TriggerHeadshot() override {}
  void TriggerPopUpMessage(std::string) override {}
  void DisableSoloModeOtherUI() override {}
  void SetPlayerDown(bool) override {}
  void ToSetOtherUI(bool) override {}
};

}  // namespace tps
