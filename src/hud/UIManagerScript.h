#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/links/TeamHudLink.h"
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
/// that restart or leave the mission. Other behaviours reach it through `Insatnce` and ask for screens
/// by number.
class UIManagerScript : public Behaviour, public TeamHudLink {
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
  /// The types the manager asks for scores and ads, by name (tests put stand-ins in their place).
  std::string missionControllerType = "GameManagerScript";
  std::string adsWrapperType = "AdsWrapperScript";

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  // Screens and time.
  void TriggerScreenWithoutDelay(int screenID);
  void TriggerScreen(int screenID, float time);
  Routine TriggerInGameScreenWithDelay(int screenID, float time);
  Routine StartDieEffect();
  void BtnOnResumeClick();
  void ToSetTimeScle(bool toSet);

  // HUD groups.
  void ToSetOtherUI(bool toSet);
  void ToSetPlayerUI(bool toSet);
  void ToSetTDMPlayerUI(bool toSet) override;
  void DisableSoloModeOtherUI();

  // Feedback.
  void TriggerPopUpMessage(std::string message);
  void DisablingPopupDialogue();
  void TriggerHeadshot();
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
  GameObject* ScreenAt(int screenID) const;
  bool ResultScreenUp() const;
  bool PauseRefused() const;
  void SetSensitivity(float sensitivity);
  void ShowSoundState();
  void ApplyAutoFire();
  ShooterPlayerController* Controller();
  void HideTouchControls();
  void HoldPlayer(bool hold);
  void RestoreTouchControls();
  bool AddHeadshot();
  void ShowInterstitial(int placement);
  void ShowBanner();
  void RemoveBanner();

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
  int64_t controllerLookupFrame_ = -1000;
};

}  // namespace tps
