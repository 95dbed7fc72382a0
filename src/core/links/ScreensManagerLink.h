#pragma once
#include <string>

#include "core/links/MissionScreen.h"

namespace tps {

class GameObject;

/// The in-mission screens manager as the rest of the game reaches it (implemented by
/// `UIManagerScript`): the stopping screens, the pause flag and the HUD pieces that other subsystems
/// switch. Found with `FindObjectImplementing<ScreensManagerLink>()`; a scene without one gets null.
class ScreensManagerLink {
 public:
  /// Shows `screen` after `time` real seconds (the next frame for 0).
  virtual void TriggerScreen(MissionScreen screen, float time) = 0;
  /// The screen's object from `Screens`, or null when the list does not hold it.
  virtual GameObject* ScreenObject(MissionScreen screen) const = 0;
  /// True while a screen has stopped play.
  virtual bool IsGamePaused() const = 0;
  virtual void TriggerHeadshot() = 0;
  virtual void TriggerPopUpMessage(std::string message) = 0;
  virtual void DisableSoloModeOtherUI() = 0;
  virtual void ToSetOtherUI(bool toSet) = 0;
  /// Shows or hides the player's controls (the touch controls' canvas).
  virtual void ToSetPlayerUI(bool toSet) = 0;
  /// Shows or hides the HUD of team matches (and the touch controls with it).
  virtual void ToSetTDMPlayerUI(bool toSet) = 0;
  /// Sets the pause flag without a screen (the in-mission weapon shop stops play on its own).
  virtual void SetGamePaused(bool paused) = 0;
  /// The player is down (dead, or waiting to come back in a team match): the shop and guns buttons go
  /// as under a stopping screen. Back up, they and what the death hid come back as they were.
  virtual void SetPlayerDown(bool down) = 0;

 protected:
  ~ScreensManagerLink() = default;
};

}  // namespace tps
