/*
 * Runs the grenade button: each click spends one grenade, locks the button and starts a cooldown
 * that refills the bar and unlocks it. Awake also installs the count rules, and every enable
 * restores the full supply.
 */
#include "mission/GrenadeHandlerScript.h"

#include <string>

#include "mission/GrenadeCountRules.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace tps {

TPS_REFLECT(GrenadeHandlerScript, Behaviour) {
  using S = GrenadeHandlerScript;
  type.Field("grenadeCounter", &S::grenadeCounter)
      .Field("btnGrenade", &S::btnGrenade)
      .Field("filler", &S::filler)
      .Field("grenadeCounterTM", &S::grenadeCounterTM)
      .Field("grenadeBlocker", &S::grenadeBlocker)
      .Operation("OnGrenadeClick", &S::OnGrenadeClick)
      .Operation("GrenadeProgression", &S::GrenadeProgression);
}

void GrenadeHandlerScript::Awake() {
  GrenadeCountRules::Install();
}

void GrenadeHandlerScript::OnEnable() {
  grenadeCounter = kGrenadesPerMission;
}

void GrenadeHandlerScript::OnGrenadeClick() {
  --grenadeCounter;
  // Locked before the routine starts, so clicks during a cooldown cannot start a second one.
  if (Button* button = btnGrenade.Get()) button->interactable = false;
  if (grenadeBlocker) grenadeBlocker->SetActive(true);
  if (Image* fill = filler.Get()) fill->fillAmount = 0;
  // After the last grenade no cooldown runs, so the button stays locked and the bar empty.
  if (grenadeCounter > 0) StartRoutine(GrenadeProgression());
  if (Label* label = grenadeCounterTM.Get()) label->text = std::to_string(grenadeCounter);
}

Routine GrenadeHandlerScript::GrenadeProgression() {
  // Counted in whole steps, so 200 steps of 0.005 make exactly a full bar.
  for (int step = 1; step <= kCooldownSteps; ++step) {
    // Waits in real time, so a changed time scale does not stretch the cooldown.
    co_await WaitRealSeconds(kCooldownStepSeconds);
    // The cast avoids integer division, which would give 0 until the last step; step 50 of 200
    // fills 0.25.
    if (Image* fill = filler.Get()) fill->fillAmount = static_cast<float>(step) / kCooldownSteps;
    Log::Info("Filling");
  }
  if (Button* button = btnGrenade.Get()) button->interactable = true;
  if (grenadeBlocker) grenadeBlocker->SetActive(false);
  if (Image* fill = filler.Get()) fill->fillAmount = 1;
}

}  // namespace tps
