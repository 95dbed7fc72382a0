#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/links/ScreensManagerLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Sprite.h"

namespace tps {

class Canvas;
class Image;
class Label;
class ScreenFilter;
class ShooterPlayerController;
class Slider;
class ThirdPersonCamera;

/// The one screen manager of a mission scene: the panels that stop play (0 pause, 1 mission complete,
/// 2 mission failed) and the time scale while one is up, the HUD groups, the in-mission settings (sound,
/// auto fire, look sensitivity), the headshot badge, the pop-up message, the death fade, and the buttons
/// that restart or leave the mission. Other subsystems reach it through `ScreensManagerLink`; buttons and
/// animation events name its operations and screens by number.
class UIManagerScript : public Behaviour, public ScreensManagerLink {
  TPS_TYPE(UIManagerScript)
 public:
  /// The live manager; a new mission scene's manager takes over once the old one is gone.
  static Ref<UIManagerScript> Insatnce;
  /// The time scale while a stopping screen is up: tiny, not 0.
  static constexpr float kStoppedTimeScale = 0.00001f;

  std::vector<GameObjectRef> Screens;
  std::vector<GameObjectRef> TDMPlayerUI;
  std::vector<GameObjectRef> controllerUI;
  std::vector<GameObjectRef> otherUI;
  std::vector<GameObjectRef> playerUI;
  bool isGamePause = false;
  GameObjectRef popupDialog;
  Ref<Label> popupText;
  float popupStayTime = 2.f;
  std::vector<GameObjectRef> soloModeUI;
  Ref<Slider> sensitivityHandler;
  Ref<ThirdPersonCamera> thirdPersonCamera;
  /// Degrees per look unit at sensitivity 1: the camera's speeds are the sensitivity times this.
  float sensitivityToSpeed = 0.15f;
  std::vector<SpriteRef> onOffSprites;
  Ref<Image> btnIsMusic;
  std::vector<SpriteRef> autoFireSprites;
  Ref<Image> btnAutoFireImage;
  /// None: the one player controller of the scene, whose auto fire follows the saved switch.
  Ref<ShooterPlayerController> playerController;
  Ref<Canvas> touchControlsCanvas;
  std::string rateUsLink;
  GameObjectRef btnDance;
  GameObjectRef headshot;
  bool isHeadshot = false;
  GameObjectRef crosshair;
  Ref<ScreenFilter> dieEffect;
  /// The HUD's pause button: the pause key (Esc, a pad's Start) opens the pause screen only while it
  /// is shown, and closes it again. None: the key works whenever a pause may open.
  GameObjectRef pauseButton;
  /// HUD panels (the guns panel) closed whenever a stopping screen comes up or the player dies, and
  /// left closed: play resumes with them shut.
  std::vector<GameObjectRef> closedByScreens;
  /// HUD objects hidden while a stopping screen is up or the player is down; resume (or the player
  /// back up) shows again the ones that were shown.
  std::vector<GameObjectRef> hiddenUnderScreens;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // Screens and time.
  void TriggerScreenWithoutDelay(MissionScreen screenID);
  void TriggerScreen(MissionScreen screenID, float time) override;
  Routine TriggerInGameScreenWithDelay(MissionScreen screenID, float time);
  GameObject* ScreenObject(MissionScreen screenID) const override;
  bool IsGamePaused() const override { return isGamePause; }
  void SetGamePaused(bool paused) override { isGamePause = paused; }
  void SetPlayerDown(bool down) override;
  Routine StartDieEffect();
  void BtnOnResumeClick();
  void ToSetTimeScle(bool toSet);

  // HUD groups.
  void ToSetOtherUI(bool toSet) override;
  void ToSetPlayerUI(bool toSet) override;
  void ToSetTDMPlayerUI(bool toSet) override;
  void DisableSoloModeOtherUI() override;

  // Feedback.
  void TriggerPopUpMessage(std::string message) override;
  void DisablingPopupDialogue();
  void TriggerHeadshot() override;
  void IsHeadShotDisabler();
  void SetCrossHairOnEnemy(bool onEnemy);
  void ToSetPlayerJoyStick(bool toSet);

  // Settings.
  void OnSoundClick(bool isOnClick);
  void OnAutoFireClick();
  void ToSetPLayerSensitivity();
  void ToSetTouchSensitivity(float toSet);
  void SetFireState();

  // Leaving the mission.
  void BtnOnRestartClick();
  void BtnOnNextClick();
  void BtnOnMainClick(std::string sceneName);
  void LoadSceneWithName(std::string sceneName);
  void BtnOnRateUSClick();

  // Button sounds.
  void TriggerIronSightSFX();
  void TriggerInventoryEnabler();
  void TriggerCoinAdOnClick();
  void TriggerBackOnClick();
  void TriggerNextOnClick();
  void TriggerNormalClick();

 private:
  bool ResultScreenUp() const;
  bool PauseRefused() const;
  void OnPauseKey();
  void HideUnderScreen();
  void ShowAfterScreen();
  void SetSensitivity(float sensitivity);
  void ShowSoundState();
  void ApplyAutoFire();
  ShooterPlayerController* Controller();
  void HideTouchControls();
  void HoldPlayer(bool hold);
  void RestoreTouchControls();
  bool AddHeadshot();
  void ShowInterstitial(int placement);

  // A failed request has been made: a second one (the death is reported twice) repeats nothing.
  bool failedRequested_ = false;
  // The complete screen has been shown this mission (the mission controller may hide it for a while).
  bool completeShown_ = false;
  // The touch controls' canvas as it was before a screen switched it off.
  bool touchHidden_ = false;
  bool touchWasOn_ = true;
  bool autoFire_ = false;
  // The player controller switched off under a screen, to switch on again on resume.
  Ref<ShooterPlayerController> heldPlayer_;
  Ref<ShooterPlayerController> controller_;
  // The hiddenUnderScreens objects that were shown when a screen hid them.
  std::vector<GameObjectRef> shownBeforeScreen_;
  // The soloModeUI objects that were shown when the death hid them, for a player who comes back.
  std::vector<GameObjectRef> shownBeforeDeath_;
  // Dead or waiting to come back: a resume leaves the shop and guns buttons away.
  bool playerDown_ = false;
  int64_t controllerLookupFrame_ = -1000;
};

}  // namespace tps
