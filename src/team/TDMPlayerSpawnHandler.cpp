#include "team/TDMPlayerSpawnHandler.h"

#include <string>

#include "platform/core/GameObject.h"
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
  countDown = defaultCountDownAmount;
  Show();
  StartRoutine(CountDownCounter());
}

Routine TDMPlayerSpawnHandler::CountDownCounter() {
  while (true) {
    co_await WaitRealSeconds(1);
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
