/*
 * Shows a running points total on a label: enabling the object starts the total and a hide timer,
 * and each further kill adds to the total and restarts the timer.
 */
#include "team/TDMKillCalcScipt.h"

#include <string>

#include "platform/core/GameObject.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Label.h"

namespace tps {

TPS_REFLECT(TDMKillCalcScipt, Behaviour) {
  using T = TDMKillCalcScipt;
  type.Field("defaultAmount", &T::defaultAmount)
      .Field("damagePointTM", &T::damagePointTM)
      .Field("gainPoints", &T::gainPoints);
  type.Operation("InCreaseDamagepoint", &T::InCreaseDamagepoint)
      .Operation("AutoDisableText", &T::AutoDisableText);
}

void TDMKillCalcScipt::OnEnable() {
  gainPoints = defaultAmount;
  Show();
  Invoke("AutoDisableText", kShowSeconds);
}

void TDMKillCalcScipt::InCreaseDamagepoint() {
  // Without the cancel, the hide call still pending from the previous kill would cut this one's
  // display short.
  CancelInvoke("AutoDisableText");
  gainPoints += 50;
  Show();
  Invoke("AutoDisableText", kShowSeconds);
}

void TDMKillCalcScipt::OnDisable() {
  defaultAmount = 50;
}

void TDMKillCalcScipt::AutoDisableText() {
  gameObject().SetActive(false);
}

void TDMKillCalcScipt::Show() {
  if (Label* label = damagePointTM.Get()) label->text = std::to_string(gainPoints) + "+";
}

}  // namespace tps
