/*
 * Shows mission screens on request and all but stops game time while one is up. A request starts a
 * routine that waits, checks the id and whether a result already stands, then shows the screen,
 * slows time and hides the crosshair. Resuming reverses this for screen 0, while the other buttons
 * hand over to the scene loads.
 */
#include "MissionScreensStandIn.h"

#include "mission/GameManagerScript.h"
#include "mission/MissionLinks.h"
#include "mission/MissionSceneLoads.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {

TPS_REFLECT(MissionScreensStandIn, Behaviour) {
  using S = MissionScreensStandIn;
  type.Field("Screens", &S::Screens)
      .Field("isGamePause", &S::isGamePause)
      .Field("crosshair", &S::crosshair)
      .Field("requests", &S::requests)
      .Field("shown", &S::shown)
      .Field("soloExtrasHidden", &S::soloExtrasHidden)
      .Field("otherUIShown", &S::otherUIShown);
  type.Operation("TriggerScreen", &S::TriggerScreen)
      .Operation("TriggerScreenWithoutDelay", &S::TriggerScreenWithoutDelay)
      .Operation("BtnOnResumeClick", &S::BtnOnResumeClick)
      .Operation("BtnOnNextClick", &S::BtnOnNextClick)
      .Operation("BtnOnRestartClick", &S::BtnOnRestartClick)
      .Operation("BtnOnMainClick", &S::BtnOnMainClick)
      .Operation("DisableSoloModeOtherUI", &S::DisableSoloModeOtherUI)
      .Operation("ToSetOtherUI", &S::ToSetOtherUI);
}

namespace {
// Close to zero but not zero: a 1/60 s frame still advances scaled time by about 0.00000017 s.
constexpr float kStoppedTimeScale = 0.00001f;
}

void MissionScreensStandIn::Awake() {
  MissionLinks::ScreensManager().UseType("MissionScreensStandIn");
}

void MissionScreensStandIn::TriggerScreen(int screenID, float time) {
  // Counted before any check, so requests can exceed shown when a screen is refused.
  ++requests;
  StartRoutine(ShowAfter(screenID, time));
}

void MissionScreensStandIn::TriggerScreenWithoutDelay(int screenID) {
  TriggerScreen(screenID, 0.f);
}

bool MissionScreensStandIn::ResultScreenUp() const {
  // Ids 1 and 2 are the result screens; the size check allows for a shorter list.
  for (size_t id = 1; id <= 2 && id < Screens.size(); ++id)
    if (Screens[id] && Screens[id]->activeSelf()) return true;
  return false;
}

Routine MissionScreensStandIn::ShowAfter(int screenID, float time) {
  // Waits in real seconds because a screen already up has nearly stopped scaled time.
  co_await WaitRealSeconds(time);
  if (screenID < 0 || static_cast<size_t>(screenID) >= Screens.size() || !Screens[screenID]) co_return;
  // Checked after the wait, so of two pending results the first to wake wins. A standing result
  // also turns away every other screen.
  if (ResultScreenUp()) co_return;
  Screens[screenID]->SetActive(true);
  ++shown;
  Time::SetTimeScale(kStoppedTimeScale);
  isGamePause = true;
  if (crosshair) crosshair->SetActive(false);
  // Screen 2 passes 4 and screen 1 passes 3. Without a game manager the screen still shows.
  if (GameManagerScript::Instance && (screenID == 1 || screenID == 2))
    GameManagerScript::Instance->TriggerAds(screenID == 2 ? 4 : 3);
}

void MissionScreensStandIn::BtnOnResumeClick() {
  if (!Screens.empty() && Screens[0]) Screens[0]->SetActive(false);
  if (crosshair) crosshair->SetActive(true);
  Time::SetTimeScale(1.f);
  isGamePause = false;
}

void MissionScreensStandIn::BtnOnNextClick() {
  MissionSceneLoads::NextLevel();
}

void MissionScreensStandIn::BtnOnRestartClick() {
  MissionSceneLoads::Restart();
}

void MissionScreensStandIn::BtnOnMainClick(std::string sceneName) {
  MissionSceneLoads::LoadScene(sceneName);
}

}  // namespace tps
