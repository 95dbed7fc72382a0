#include "team/TDMPlayerSpawnHandler.h"

#include <string>

#include "core/links/ScreensManagerLink.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "team/DTMManagerScript.h"

namespace tps {

TPS_REFLECT(TDMPlayerSpawnHandler, Behaviour) {
  using T = TDMPlayerSpawnHandler;
  type.Field("timerText", &T::timerText)
      .Field("defaultCountDownAmount", &T::defaultCountDownAmount)
      .Field("countDown", &T::countDown);
  type.Operation("CountDownCounter", &T::CountDownCounter);
}

void TDMPlayerSpawnHandler::OnEnable() {
  // A player waiting to come back (dead, or left with almost no health) shops and changes guns no more.
  if (ScreensManagerLink* screens = FindObjectImplementing<ScreensManagerLink>())
    screens->SetPlayerDown(true);
  countDown = defaultCountDownAmount;
  Show();
  StartRoutine(CountDownCounter());
}

namespace {

// A pause screen (or the shop) has stopped play.
bool PlayStopped() {
  const ScreensManagerLink* screens = FindObjectImplementing<ScreensManagerLink>();
  return screens && screens->IsGamePaused();
}

}  // namespace

Routine TDMPlayerSpawnHandler::CountDownCounter() {
  while (true) {
    co_await WaitRealSeconds(1);
    // The wait holds while play is stopped, so its end cannot start the game again under a pause screen.
    if (PlayStopped()) co_await WaitUntil([] { return !PlayStopped(); });
    countDown -= 1;
    Show();
    if (countDown == 5) Time::SetTimeScale(kWaitingTimeScale);
    if (countDown <= 0) break;
  }
  // The result screen stops the game at 0; the end of this count must not start it again.
  DTMManagerScript* match = DTMManagerScript::Instance.Get();
  GameObject* result = match ? match->TDMCompletaionScreen.Get() : nullptr;
  if (!result || !result->activeInHierarchy()) Time::SetTimeScale(1.f);
  gameObject().SetActive(false);
}

void TDMPlayerSpawnHandler::Show() {
  if (Label* label = timerText.Get()) label->text = std::to_string(countDown);
}

}  // namespace tps
