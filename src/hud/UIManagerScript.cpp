/*
 * Runs the mission HUD: pause and result screens, the groups hidden beneath them, popups, the
 * headshot badge and the player's settings. A screen request goes through `TriggerScreen` into a
 * routine that waits, checks the state again, then shows the screen, slows time and holds the
 * player; `BtnOnResumeClick` undoes this for the pause. Lists and flags remember what was on
 * before, so a resume brings back just that. Settings are kept in `Prefs` and pushed to the
 * camera, the listeners and the player controller.
 */
#include "hud/UIManagerScript.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "audio/SoundHandlerScript.h"
#include "core/MMStatsHolder.h"
#include "core/SaveKeys.h"
#include "core/links/Ads.h"
#include "core/links/MissionControllerLink.h"
#include "kit/ShooterPlayerController.h"
#include "kit/ThirdPersonCamera.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/input/InputActions.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/ScreenFilter.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/LoadingScreenLoader.h"
#include "platform/services/RatePrompt.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toast.h"

namespace tps {
namespace {

constexpr MissionScreen kPauseScreen = MissionScreen::Pause;
constexpr MissionScreen kCompleteScreen = MissionScreen::MissionComplete;
constexpr MissionScreen kFailedScreen = MissionScreen::MissionFailed;
constexpr int kTeamMode = 1;
constexpr int kSoloMode = 0;
constexpr int kLevelsPerEnvironment = 42;
constexpr double kHeadshotLockSeconds = 5;
// At 0.005 each 0.01 s, a fade from 0 to 1 takes 200 ticks, about two real seconds.
constexpr double kDieEffectTick = 0.01;
constexpr float kDieEffectStep = 0.005f;

// Can return null when the scene has no sound handler, so callers test the result.
SoundHandlerScript* Sound() {
  if (SoundHandlerScript* live = SoundHandlerScript::Insatnce.Get()) return live;
  return FindObjectOfType<SoundHandlerScript>(true);
}

// With no stats holder the mode reads as solo, which shows the dance button and lets headshots
// count.
int SelectedMode() {
  const MMStatsHolder* holder = MMStatsHolder::Instance.Get();
  if (!holder) holder = FindObjectOfType<MMStatsHolder>(true);
  return holder ? holder->selectedMode : kSoloMode;
}

// Empty references are skipped, so a list may name objects that are gone.
void SetAllActive(const std::vector<GameObjectRef>& objects, bool active) {
  for (const GameObjectRef& object : objects)
    if (GameObject* o = object.Get()) o->SetActive(active);
}

void LoadBehindLoadingScreen(const std::string& sceneName) {
  if (!LoadingScreenLoader::Load(sceneName, true))
    Log::Error("UIManagerScript: the scene \"" + sceneName + "\" could not be loaded; the mission stays");
}

}  // namespace

Ref<UIManagerScript> UIManagerScript::Insatnce;

TPS_REFLECT(UIManagerScript, Behaviour) {
  using U = UIManagerScript;
  type.Field("Screens", &U::Screens)
      .Field("TDMPlayerUI", &U::TDMPlayerUI)
      .Field("controllerUI", &U::controllerUI)
      .Field("otherUI", &U::otherUI)
      .Field("playerUI", &U::playerUI)
      .Field("isGamePause", &U::isGamePause)
      .Field("popupDialog", &U::popupDialog)
      .Field("popupText", &U::popupText)
      .Field("popupStayTime", &U::popupStayTime)
      .Field("soloModeUI", &U::soloModeUI)
      .Field("sensitivityHandler", &U::sensitivityHandler)
      .Field("thirdPersonCamera", &U::thirdPersonCamera)
      .Field("sensitivityToSpeed", &U::sensitivityToSpeed)
      .Field("onOffSprites", &U::onOffSprites)
      .Field("btnIsMusic", &U::btnIsMusic)
      .Field("autoFireSprites", &U::autoFireSprites)
      .Field("btnAutoFireImage", &U::btnAutoFireImage)
      .Field("playerController", &U::playerController)
      .Field("touchControlsCanvas", &U::touchControlsCanvas)
      .Field("rateUsLink", &U::rateUsLink)
      .Field("btnDance", &U::btnDance)
      .Field("headshot", &U::headshot)
      .Field("isHeadshot", &U::isHeadshot)
      .Field("crosshair", &U::crosshair)
      .Field("dieEffect", &U::dieEffect)
      .Field("pauseButton", &U::pauseButton)
      .Field("closedByScreens", &U::closedByScreens)
      .Field("hiddenUnderScreens", &U::hiddenUnderScreens);
  // `IsHeadShotDisabler` and `DisablingPopupDialogue` are also passed to `Invoke` as strings, so a
  // rename has to reach both places.
  type.Operation("TriggerScreenWithoutDelay", &U::TriggerScreenWithoutDelay)
      .Operation("TriggerScreen", &U::TriggerScreen)
      .Operation("TriggerInGameScreenWithDelay", &U::TriggerInGameScreenWithDelay)
      .Operation("StartDieEffect", &U::StartDieEffect)
      .Operation("BtnOnResumeClick", &U::BtnOnResumeClick)
      .Operation("ToSetTimeScle", &U::ToSetTimeScle)
      .Operation("ToSetOtherUI", &U::ToSetOtherUI)
      .Operation("ToSetPlayerUI", &U::ToSetPlayerUI)
      .Operation("ToSetTDMPlayerUI", &U::ToSetTDMPlayerUI)
      .Operation("DisableSoloModeOtherUI", &U::DisableSoloModeOtherUI)
      .Operation("TriggerPopUpMessage", &U::TriggerPopUpMessage)
      .Operation("DisablingPopupDialogue", &U::DisablingPopupDialogue)
      .Operation("TriggerHeadshot", &U::TriggerHeadshot)
      .Operation("IsHeadShotDisabler", &U::IsHeadShotDisabler)
      .Operation("SetCrossHairOnEnemy", &U::SetCrossHairOnEnemy)
      .Operation("ToSetPlayerJoyStick", &U::ToSetPlayerJoyStick)
      .Operation("OnSoundClick", &U::OnSoundClick)
      .Operation("OnAutoFireClick", &U::OnAutoFireClick)
      .Operation("ToSetPLayerSensitivity", &U::ToSetPLayerSensitivity)
      .Operation("ToSetTouchSensitivity", &U::ToSetTouchSensitivity)
      .Operation("SetFireState", &U::SetFireState)
      .Operation("BtnOnRestartClick", &U::BtnOnRestartClick)
      .Operation("BtnOnNextClick", &U::BtnOnNextClick)
      .Operation("BtnOnMainClick", &U::BtnOnMainClick)
      .Operation("LoadSceneWithName", &U::LoadSceneWithName)
      .Operation("BtnOnRateUSClick", &U::BtnOnRateUSClick)
      .Operation("TriggerIronSightSFX", &U::TriggerIronSightSFX)
      .Operation("TriggerInventoryEnabler", &U::TriggerInventoryEnabler)
      .Operation("TriggerCoinAdOnClick", &U::TriggerCoinAdOnClick)
      .Operation("TriggerBackOnClick", &U::TriggerBackOnClick)
      .Operation("TriggerNextOnClick", &U::TriggerNextOnClick)
      .Operation("TriggerNormalClick", &U::TriggerNormalClick);
}

void UIManagerScript::Awake() {
  // A manager destroyed with its scene reads as none, so each mission scene's manager takes over.
  if (!Insatnce) Insatnce = this;
  // Loads the stored choice first, because `Update` writes `autoFire_` to the controller every
  // frame.
  SetFireState();
}

void UIManagerScript::OnEnable() {
  SetSensitivity(Prefs().GetFloat(keys::kSensitivity, 1.f));
  // Set without notifying, so that loading the stored value does not count as the player moving
  // the slider.
  if (Slider* slider = sensitivityHandler.Get())
    slider->SetValueWithoutNotify(Prefs().GetFloat(keys::kSensitivity, 1.f));
  ShowSoundState();
  // The button is only ever switched on here; in other modes it stays as the scene has it.
  if (SelectedMode() == kSoloMode)
    if (GameObject* dance = btnDance.Get()) dance->SetActive(true);
}

void UIManagerScript::Update() {
  // Repeated each frame because the controller may turn up late or be replaced.
  ApplyAutoFire();
  const ShooterActions actions = InputActions::Read();
  const GameObject* pause = ScreenObject(kPauseScreen);
  // The pause key toggles, but a pointer taken back can only open the pause: it is ignored while
  // the pause screen is up, so it never resumes play.
  if (actions.pausePressed || (actions.pointerTakenBack && pause && !pause->activeSelf())) OnPauseKey();
}

void UIManagerScript::OnPauseKey() {
  // Tested before `isGamePause`, which is also true under the pause screen and would keep the key
  // from resuming.
  if (GameObject* pause = ScreenObject(kPauseScreen); pause && pause->activeSelf()) {
    BtnOnResumeClick();
    return;
  }
  // Where the pause button would: while it is shown, and over no other stopping screen (the shop).
  if (isGamePause || PauseRefused()) return;
  // With no button assigned the key still pauses.
  if (GameObject* button = pauseButton.Get(); button && !button->activeInHierarchy()) return;
  TriggerScreenWithoutDelay(kPauseScreen);
}

// Screens and time.

GameObject* UIManagerScript::ScreenObject(MissionScreen screenID) const {
  const int index = ScreenIndex(screenID);
  // The screen's index is its position in `Screens`, so the order of that list matters. An index
  // outside it gives null, as an empty slot does.
  if (index < 0 || static_cast<size_t>(index) >= Screens.size()) return nullptr;
  return Screens[static_cast<size_t>(index)].Get();
}

// Looks at the objects themselves, so a result screen switched on by other code counts too.
bool UIManagerScript::ResultScreenUp() const {
  for (MissionScreen id : {kCompleteScreen, kFailedScreen})
    if (GameObject* screen = ScreenObject(id); screen && screen->activeSelf()) return true;
  return false;
}

bool UIManagerScript::PauseRefused() const {
  // Over a result screen, or once the player is dead, the pause screen is not offered: its resume would
  // restart time under the result.
  return failedRequested_ || completeShown_ || ResultScreenUp();
}

void UIManagerScript::TriggerScreenWithoutDelay(MissionScreen screenID) {
  if (screenID == kPauseScreen) {
    // `TriggerScreen` makes the same check, but a refused pause must return before the sound is
    // played and the player's HUD is hidden.
    if (PauseRefused()) return;
    if (SoundHandlerScript* sound = Sound()) sound->TriggerBtnPauseSfx();
    SetAllActive(playerUI, false);
  }
  // A delay of 0 still shows the screen on the next frame, not within this call.
  TriggerScreen(screenID, 0.f);
}

void UIManagerScript::TriggerScreen(MissionScreen screenID, float time) {
  if (screenID == kPauseScreen && PauseRefused()) return;
  if (screenID == kFailedScreen) {
    GameObject* complete = ScreenObject(kCompleteScreen);
    // Once the complete screen has been shown, a late failure is dropped before it can change
    // sound, fade or HUD.
    if (completeShown_ || (complete && complete->activeSelf())) return;
    // The player's death is reported twice in solo missions; the cry and the fade belong to the first.
    if (!failedRequested_) {
      // Set at the request and not at the showing, so that the pause is refused and the touch
      // controls stay hidden during the delay as well.
      failedRequested_ = true;
      if (SoundHandlerScript* sound = Sound()) sound->TriggerDieSFX();
      if (ScreenFilter* effect = dieEffect.Get()) {
        effect->SetEnabled(true);
        // The fade runs as a routine of its own, beside the one that waits to show the screen.
        StartRoutine(StartDieEffect());
      }
    }
    HideTouchControls();
    SetAllActive(playerUI, false);
    // Nothing is aimed at through the death fade.
    if (GameObject* cross = crosshair.Get()) cross->SetActive(false);
    HideUnderScreen();
  }
  StartRoutine(TriggerInGameScreenWithDelay(screenID, time));
}

Routine UIManagerScript::TriggerInGameScreenWithDelay(MissionScreen screenID, float time) {
  Ads::RemoveBanner();
  // The wait is in real seconds, so a stopped time scale does not stretch it. The checks follow
  // the wait because the mission may have changed meanwhile.
  if (time > 0.f)
    co_await WaitRealSeconds(time);
  else
    co_await NextFrame();
  // Once the failed screen is up, no later request shows anything, a second failure included.
  GameObject* failed = ScreenObject(kFailedScreen);
  if (failed && failed->activeSelf()) co_return;
  GameObject* screen = ScreenObject(screenID);
  if (!screen) {
    Log::Error("UIManagerScript: no screen " + std::to_string(ScreenIndex(screenID)) + " in Screens (" +
               std::to_string(Screens.size()) + " listed) on " + gameObject().Path());
    co_return;
  }
  // One showing per screen: a second request for a screen that is up shows and advertises nothing. A
  // result is shown once a mission, even while the mission controller holds the complete screen back
  // behind its gun-reward panel.
  if (screen->activeSelf()) co_return;
  // The player may have died since the pause was requested, so it is checked once more.
  if (screenID == kPauseScreen && PauseRefused()) co_return;
  if (screenID == kCompleteScreen) {
    if (completeShown_) co_return;
    completeShown_ = true;
  }
  if (screenID == kCompleteScreen || screenID == kFailedScreen) {
    // A pause screen left open under a result would still offer its resume. The comparison covers
    // two slots of `Screens` that name the same object.
    if (GameObject* pause = ScreenObject(kPauseScreen); pause && pause != screen) pause->SetActive(false);
  }
  screen->SetActive(true);
  // For a failure this is the second pass: what the request hid is inactive by now and is not
  // listed again.
  HideUnderScreen();
  Time::SetTimeScale(kStoppedTimeScale);
  isGamePause = true;
  SetAllActive(otherUI, false);
  if (GameObject* cross = crosshair.Get()) cross->SetActive(false);
  HideTouchControls();
  HoldPlayer(true);
  if (screenID == kFailedScreen) ShowInterstitial(4);
  if (screenID == kCompleteScreen) ShowInterstitial(3);
}

Routine UIManagerScript::StartDieEffect() {
  // Half the fade a real second, however many frames that is: each 0.01 s that passed adds its 0.005.
  double counted = Time::realtimeSinceStartup();
  for (;;) {
    ScreenFilter* effect = dieEffect.Get();
    if (!effect || effect->amount >= 1.f) co_return;
    co_await WaitRealSeconds(kDieEffectTick);
    // Fetched again because the filter may have been destroyed during the wait.
    effect = dieEffect.Get();
    if (!effect) co_return;
    // If 0.033 s passed, this gives 3 ticks: the amount grows by 0.015, `counted` moves on by
    // 0.03, and the other 0.003 s carries over. The 1e-6 keeps a wait of just 0.01 s from rounding
    // down to no tick, and the minimum of 1 keeps the fade moving.
    double ticks =
        std::max(1.0, std::floor((Time::realtimeSinceStartup() - counted) / kDieEffectTick + 1e-6));
    counted += ticks * kDieEffectTick;
    effect->amount = std::min(1.f, effect->amount + kDieEffectStep * static_cast<float>(ticks));
  }
}

// Reverses what showing the pause did, with exceptions: `closedByScreens` stays shut, remembered
// objects stay hidden while the player is down, and the touch controls stay off after a failure.
void UIManagerScript::BtnOnResumeClick() {
  Ads::ShowBanner();
  if (GameObject* pause = ScreenObject(kPauseScreen)) pause->SetActive(false);
  if (GameObject* cross = crosshair.Get()) cross->SetActive(true);
  Time::SetTimeScale(1.f);
  isGamePause = false;
  SetAllActive(otherUI, true);
  // The pause hid the player's HUD (the pause button with it); play goes on with it back.
  SetAllActive(playerUI, true);
  ShowAfterScreen();
  RestoreTouchControls();
  HoldPlayer(false);
}

// Two kinds of objects go away here: `closedByScreens` is closed without a record, while
// `hiddenUnderScreens` is remembered for the resume.
void UIManagerScript::HideUnderScreen() {
  SetAllActive(closedByScreens, false);
  for (const GameObjectRef& ref : hiddenUnderScreens)
    if (GameObject* object = ref.Get(); object && object->activeSelf()) {
      // Only active objects are recorded, so one that was off before the screen stays off after
      // it.
      shownBeforeScreen_.push_back(ref);
      object->SetActive(false);
    }
}

void UIManagerScript::ShowAfterScreen() {
  // The list is kept here, not cleared, so `SetPlayerDown(false)` can still restore it.
  if (playerDown_) return;
  SetAllActive(shownBeforeScreen_, true);
  shownBeforeScreen_.clear();
}

void UIManagerScript::HoldPlayer(bool hold) {
  // The kit stops the player only on a frame without time; the stopped time scale is tiny, not 0, so
  // the controller is switched off while a screen is up (no looking round or firing behind it).
  if (hold) {
    ShooterPlayerController* controller = Controller();
    // A controller that is already off is not recorded. A second hold therefore keeps the first
    // record, and the release never enables a controller that other code had switched off.
    if (!controller || !controller->enabled()) return;
    controller->SetEnabled(false);
    heldPlayer_ = controller;
    return;
  }
  if (ShooterPlayerController* held = heldPlayer_.Get()) held->SetEnabled(true);
  heldPlayer_ = nullptr;
}

// True lets time run and false stops it. The player is held or released along with it, but no HUD
// group changes.
void UIManagerScript::ToSetTimeScle(bool toSet) {
  Time::SetTimeScale(toSet ? 1.f : kStoppedTimeScale);
  isGamePause = !toSet;
  HoldPlayer(!toSet);
}

void UIManagerScript::HideTouchControls() {
  Canvas* canvas = touchControlsCanvas.Get();
  if (!canvas) return;
  // Only the first hide records the canvas state. A second one would record the canvas as off, and
  // the resume would then leave the controls hidden.
  if (!touchHidden_) {
    touchWasOn_ = canvas->enabled();
    touchHidden_ = true;
  }
  canvas->SetEnabled(false);
}

void UIManagerScript::RestoreTouchControls() {
  Canvas* canvas = touchControlsCanvas.Get();
  // After a failure request the controls are not brought back here.
  if (!canvas || !touchHidden_ || failedRequested_) return;
  canvas->SetEnabled(touchWasOn_);
  touchHidden_ = false;
}

// HUD groups.

void UIManagerScript::ToSetOtherUI(bool toSet) {
  SetAllActive(otherUI, toSet);
}

// Switches `controllerUI`; the `playerUI` list is handled by the pause, the failure and the
// resume.
void UIManagerScript::ToSetPlayerUI(bool toSet) {
  SetAllActive(controllerUI, toSet);
}

void UIManagerScript::ToSetTDMPlayerUI(bool toSet) {
  SetAllActive(TDMPlayerUI, toSet);
  if (Canvas* canvas = touchControlsCanvas.Get()) canvas->SetEnabled(toSet);
  // An explicit setting replaces the remembered state, so a later resume leaves the canvas as set
  // here.
  touchHidden_ = false;
}

void UIManagerScript::DisableSoloModeOtherUI() {
  for (const GameObjectRef& ref : soloModeUI)
    if (GameObject* object = ref.Get(); object && object->activeSelf()) {
      // Recorded in a list of its own, which `SetPlayerDown(false)` merges into the one that
      // `ShowAfterScreen` restores.
      shownBeforeDeath_.push_back(ref);
      object->SetActive(false);
    }
}

void UIManagerScript::SetPlayerDown(bool down) {
  // Only a change counts, so repeated reports of the same state do nothing.
  if (down == playerDown_) return;
  if (down) {
    HideUnderScreen();
    playerDown_ = true;
    return;
  }
  // Cleared before `ShowAfterScreen` is called, which returns at once while the player is down.
  playerDown_ = false;
  // Under a stopping screen what the death hid waits for the resume with the rest.
  shownBeforeScreen_.insert(shownBeforeScreen_.end(), shownBeforeDeath_.begin(), shownBeforeDeath_.end());
  shownBeforeDeath_.clear();
  if (!isGamePause) ShowAfterScreen();
}

// Feedback.

void UIManagerScript::TriggerPopUpMessage(std::string message) {
  if (Label* label = popupText.Get()) {
    label->text.clear();
    label->text = std::move(message);
  }
  if (GameObject* dialog = popupDialog.Get()) dialog->SetActive(true);
  // A newer message gets its full stay.
  CancelInvoke("DisablingPopupDialogue");
  Invoke("DisablingPopupDialogue", popupStayTime);
}

void UIManagerScript::DisablingPopupDialogue() {
  if (GameObject* dialog = popupDialog.Get()) dialog->SetActive(false);
}

void UIManagerScript::TriggerHeadshot() {
  GameObject* badge = headshot.Get();
  // Headshots are ignored in team mode, while the badge shows and during the lock-out. With a lock
  // of 5 s, of headshots at 0, 3 and 6 s the one at 3 s is not counted.
  if ((badge && badge->activeSelf()) || isHeadshot || SelectedMode() == kTeamMode) return;
  // A missing controller costs only the mission score; the lifetime count, badge and sound still
  // follow.
  if (!AddHeadshot())
    Log::Warning("UIManagerScript: no mission controller in the scene; the headshot is not scored");
  // The lifetime count the menu and the headshot board show grows with every counted headshot.
  Prefs().SetInt(keys::kPlayerHeadshots, Prefs().GetInt(keys::kPlayerHeadshots) + 1);
  if (badge) badge->SetActive(true);
  isHeadshot = true;
  if (SoundHandlerScript* sound = Sound()) sound->TriggerHeadShotSFX();
  Invoke("IsHeadShotDisabler", kHeadshotLockSeconds);
}

void UIManagerScript::IsHeadShotDisabler() {
  isHeadshot = false;
  // The badge must not outlive the lock-out: while it shows, headshots are not counted.
  if (GameObject* badge = headshot.Get()) badge->SetActive(false);
}

void UIManagerScript::SetCrossHairOnEnemy(bool) {}

void UIManagerScript::ToSetPlayerJoyStick(bool) {}

// Settings.

void UIManagerScript::ShowSoundState() {
  // The stored value is inverted: 0 means sound on, anything else off. The sprites are ordered to
  // match, off at index 0 and on at index 1.
  bool off = Prefs().GetInt(keys::kIsSound) != 0;
  if (Image* image = btnIsMusic.Get(); image && onOffSprites.size() >= 2)
    image->sprite = onOffSprites[off ? 0 : 1];
  // Only the listeners found now are switched; one added later keeps its own state until this runs
  // again.
  for (AudioListener* listener : FindObjectsOfType<AudioListener>(true)) listener->SetEnabled(!off);
}

void UIManagerScript::OnSoundClick(bool isOnClick) {
  // A call with false changes nothing, so only a true argument flips the setting.
  if (!isOnClick) return;
  Prefs().SetInt(keys::kIsSound, Prefs().GetInt(keys::kIsSound) == 0 ? 1 : 0);
  ShowSoundState();
}

void UIManagerScript::OnAutoFireClick() {
  Log::Info("__");
  Prefs().SetInt(keys::kIsAutoFire, Prefs().GetInt(keys::kIsAutoFire) == 0 ? 1 : 0);
  SetFireState();
}

void UIManagerScript::SetFireState() {
  // Here 1 means on, the opposite sense to the sound setting, and the sprite at index 1 is the one
  // for on.
  autoFire_ = Prefs().GetInt(keys::kIsAutoFire) == 1;
  if (Image* image = btnAutoFireImage.Get(); image && autoFireSprites.size() >= 2)
    image->sprite = autoFireSprites[autoFire_ ? 1 : 0];
  ApplyAutoFire();
}

// The assigned controller wins, then the one found earlier, then a scene search. Searches are at
// least 30 frames apart: after a miss at frame 100 the next can run at frame 130, and callers get
// null in between.
ShooterPlayerController* UIManagerScript::Controller() {
  if (ShooterPlayerController* set = playerController.Get()) return set;
  if (ShooterPlayerController* found = controller_.Get()) return found;
  // The player may be placed after the HUD starts; look again now and then, not every frame.
  if (World* world = World::CurrentOrNull(); world && Time::frameCount() - controllerLookupFrame_ >= 30) {
    controllerLookupFrame_ = Time::frameCount();
    controller_ = FindObjectOfType<ShooterPlayerController>(true);
  }
  return controller_.Get();
}

void UIManagerScript::ApplyAutoFire() {
  if (ShooterPlayerController* controller = Controller()) controller->autoFireEnabled = autoFire_;
}

void UIManagerScript::SetSensitivity(float sensitivity) {
  ThirdPersonCamera* view = thirdPersonCamera.Get();
  if (!view) view = FindObjectOfType<ThirdPersonCamera>(true);
  if (!view) return;
  // Both axes get the same speed; a sensitivity of 1 gives `sensitivityToSpeed` itself.
  view->horizontalSpeed = sensitivity * sensitivityToSpeed;
  view->verticalSpeed = sensitivity * sensitivityToSpeed;
}

// The slider is the source here, so without one nothing is applied or stored.
// `ToSetTouchSensitivity` takes the value as an argument and moves the slider to it.
void UIManagerScript::ToSetPLayerSensitivity() {
  Slider* slider = sensitivityHandler.Get();
  if (!slider) return;
  float value = slider->value();
  std::ostringstream line;
  line << "Slider Value :" << value;
  Log::Info(line.str());
  SetSensitivity(value);
  Prefs().SetFloat(keys::kSensitivity, value);
}

void UIManagerScript::ToSetTouchSensitivity(float toSet) {
  Prefs().SetFloat(keys::kSensitivity, toSet);
  // Stored and applied alike, with the slider kept in step.
  SetSensitivity(toSet);
  if (Slider* slider = sensitivityHandler.Get()) slider->SetValueWithoutNotify(toSet);
}

// Leaving the mission.

void UIManagerScript::BtnOnRestartClick() {
  // The selected level is left alone, so the reloaded scene plays the same one.
  LoadBehindLoadingScreen(SceneManager::Current().ActiveSceneName());
  RatePrompt::CustomEvent();
}

void UIManagerScript::BtnOnNextClick() {
  // The level is raised before the load starts, so the reloaded scene reads it however fast it loads.
  MMStatsHolder* holder = MMStatsHolder::Instance.Get();
  if (!holder) holder = FindObjectOfType<MMStatsHolder>(true);
  // Level ids count from 0: from 40 the next is 41, but 41 + 1 is not below 42, so 41 stays and is
  // logged as level 42.
  int before = holder ? holder->selectedLevelID : 0;
  // There is no level after the last of an environment: it is played again.
  if (holder && before + 1 < kLevelsPerEnvironment)
    holder->selectedLevelID = before + 1;
  else if (holder)
    Log::Warning("UIManagerScript: level " + std::to_string(before + 1) + " is the last; it is played again");
  std::string scene = SceneManager::Current().ActiveSceneName();
  if (!LoadingScreenLoader::Load(scene, true)) {
    // The mission goes on after a failed load, so the id returns to the level being played. That
    // is why this method tests the load itself and does not use `LoadBehindLoadingScreen`.
    if (holder) holder->selectedLevelID = before;
    Log::Error("UIManagerScript: the scene \"" + scene + "\" could not be loaded; the mission stays");
  }
}

void UIManagerScript::BtnOnMainClick(std::string sceneName) {
  LoadBehindLoadingScreen(sceneName);
}

void UIManagerScript::LoadSceneWithName(std::string sceneName) {
  LoadBehindLoadingScreen(sceneName);
}

void UIManagerScript::BtnOnRateUSClick() {
  Toast::OpenLink(rateUsLink);
}

// Button sounds.

void UIManagerScript::TriggerIronSightSFX() {
  // Like the button operations below, this only asks for a sound and does nothing without a
  // handler.
  if (SoundHandlerScript* sound = Sound()) sound->TriggerIronSightSFX();
}

void UIManagerScript::TriggerInventoryEnabler() {
  if (SoundHandlerScript* sound = Sound()) sound->TriggerShowInventorySFX();
}

void UIManagerScript::TriggerCoinAdOnClick() {
  if (SoundHandlerScript* sound = Sound()) sound->TriggerCoinAdOnSFX();
}

void UIManagerScript::TriggerBackOnClick() {
  if (SoundHandlerScript* sound = Sound()) sound->TriggerBackSFX();
}

void UIManagerScript::TriggerNextOnClick() {
  if (SoundHandlerScript* sound = Sound()) sound->TriggerForwardSFX();
}

void UIManagerScript::TriggerNormalClick() {
  if (SoundHandlerScript* sound = Sound()) sound->TriggerBtnNormalSFX();
}

// The mission controller and the ad wrapper through their contracts, so the HUD works without them:
// interstitials and the banner then go to the ad service itself, and a headshot has no score to raise.
bool UIManagerScript::AddHeadshot() {
  MissionControllerLink* controller = FindObjectImplementing<MissionControllerLink>();
  if (controller) controller->CountHeadshot();
  // The result tells `TriggerHeadshot` whether the hit was scored, so that it can log a miss.
  return controller != nullptr;
}

// A placement takes one route only, the controller or the ad service, so a single request is not
// passed to both.
void UIManagerScript::ShowInterstitial(int placement) {
  if (MissionControllerLink* controller = FindObjectImplementing<MissionControllerLink>())
    controller->TriggerAds(placement);
  else
    Ads::ShowInterstitial(placement);
}

}  // namespace tps
