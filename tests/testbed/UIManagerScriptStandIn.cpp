/*
 * Shows mission screens on request and keeps a record of the requests. A request is noted at once
 * and starts a routine, which waits, checks whether the screen may still appear, then shows it and
 * pauses the game. Resume undoes the pause, and the other buttons hand over to MissionSceneLoads.
 * The pause flag, time scale and crosshair change together in both directions.
 */
#include "UIManagerScriptStandIn.h"

#include "mission/GameManagerScript.h"
#include "mission/MissionSceneLoads.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {

TPS_REFLECT(UIManagerScriptStandIn, Behaviour) {
  using S = UIManagerScriptStandIn;
  type.Field("Screens", &S::Screens)
      .Field("isGamePause", &S::isGamePause)
      .Field("crosshair", &S::crosshair)
      .Field("screenRequests", &S::screenRequests)
      .Field("shown", &S::shown)
      .Field("lastScreen", &S::lastScreen)
      .Field("lastDelay", &S::lastDelay)
      .Field("headshots", &S::headshots)
      .Field("popups", &S::popups)
      .Field("lastPopup", &S::lastPopup)
      .Field("soloUIHidden", &S::soloUIHidden)
      .Field("otherUICalls", &S::otherUICalls)
      .Field("otherUIShown", &S::otherUIShown)
      .Field("playerDown", &S::playerDown);
  type.Operation("TriggerScreen", &S::TriggerScreen)
      .Operation("TriggerScreenWithoutDelay", &S::TriggerScreenWithoutDelay)
      .Operation("TriggerHeadshot", &S::TriggerHeadshot)
      .Operation("TriggerPopUpMessage", &S::TriggerPopUpMessage)
      .Operation("DisableSoloModeOtherUI", &S::DisableSoloModeOtherUI)
      .Operation("ToSetOtherUI", &S::ToSetOtherUI)
      .Operation("BtnOnResumeClick", &S::BtnOnResumeClick)
      .Operation("BtnOnNextClick", &S::BtnOnNextClick)
      .Operation("BtnOnRestartClick", &S::BtnOnRestartClick)
      .Operation("BtnOnMainClick", &S::BtnOnMainClick);
}

namespace {
// Close to a stop but not zero: 10 real seconds advance scaled time by only 0.0001 s.
constexpr float kStoppedTimeScale = 0.00001f;
}

void UIManagerScriptStandIn::TriggerScreen(MissionScreen screenID, float time) {
  ++screenRequests;
  lastScreen = ScreenIndex(screenID);
  lastDelay = time;
  // Every request gets its own routine, so several can be waiting at once; lastScreen and
  // lastDelay tell of the latest request, not of the screen that is up.
  StartRoutine(ShowAfter(screenID, time));
}

void UIManagerScriptStandIn::TriggerScreenWithoutDelay(MissionScreen screenID) {
  TriggerScreen(screenID, 0.f);
}

GameObject* UIManagerScriptStandIn::ScreenObject(MissionScreen screenID) const {
  const int index = ScreenIndex(screenID);
  // An index outside the list gives null, which ShowAfter takes as nothing to show.
  return index >= 0 && static_cast<size_t>(index) < Screens.size() ? Screens[index].Get() : nullptr;
}

void UIManagerScriptStandIn::TriggerPopUpMessage(std::string message) {
  ++popups;
  lastPopup = std::move(message);
}

void UIManagerScriptStandIn::ToSetOtherUI(bool toSet) {
  ++otherUICalls;
  otherUIShown = toSet;
}

bool UIManagerScriptStandIn::ResultScreenUp() const {
  // Looks at slots 1 and 2 only, and stops early on a short list: with two entries just slot 1 is
  // checked.
  for (size_t id = 1; id <= 2 && id < Screens.size(); ++id)
    if (Screens[id] && Screens[id]->activeSelf()) return true;
  return false;
}

Routine UIManagerScriptStandIn::ShowAfter(MissionScreen screenID, float time) {
  // Waits in real time, so a request made while the time scale is nearly zero still comes due.
  co_await WaitRealSeconds(time);
  GameObject* screen = ScreenObject(screenID);
  // Checked after the wait, not at the request, because another routine may have put up a result
  // screen meanwhile. The late one then ends without touching shown, the time scale or the
  // crosshair.
  if (!screen || ResultScreenUp()) co_return;
  screen->SetActive(true);
  ++shown;
  Time::SetTimeScale(kStoppedTimeScale);
  isGamePause = true;
  if (crosshair) crosshair->SetActive(false);
  const bool result = screenID == MissionScreen::MissionComplete || screenID == MissionScreen::MissionFailed;
  if (GameManagerScript::Instance && result)
    GameManagerScript::Instance->TriggerAds(screenID == MissionScreen::MissionFailed ? 4 : 3);
}

void UIManagerScriptStandIn::BtnOnResumeClick() {
  // Hides slot 0 alone; another screen that is up stays active.
  if (!Screens.empty() && Screens[0]) Screens[0]->SetActive(false);
  if (crosshair) crosshair->SetActive(true);
  Time::SetTimeScale(1.f);
  isGamePause = false;
}

void UIManagerScriptStandIn::BtnOnNextClick() {
  MissionSceneLoads::NextLevel();
}

void UIManagerScriptStandIn::BtnOnRestartClick() {
  MissionSceneLoads::Restart();
}

void UIManagerScriptStandIn::BtnOnMainClick(std::string sceneName) {
  MissionSceneLoads::LoadScene(sceneName);
}

}  // namespace tps
