#include "mission/PlayerDyingHandlerScript.h"

#include "audio/SoundHandlerScript.h"
#include "core/MMStatsHolder.h"
#include "mission/MissionLinks.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(PlayerDyingHandlerScript, Behaviour) {
  type.Field("UIM", &PlayerDyingHandlerScript::UIM);
  type.Operation("TriggerMissionFailedScreen", &PlayerDyingHandlerScript::TriggerMissionFailedScreen)
      .Operation("HideOtherUI", &PlayerDyingHandlerScript::HideOtherUI);
}

void PlayerDyingHandlerScript::Awake() {
  UIM = MissionLinks::ScreensManager().Find();
  if (SoundHandlerScript::Insatnce) SoundHandlerScript::Insatnce->TriggerPlayerDeadSFX();
  if (UIM) NamedBehaviourLink::Call(*UIM, "DisableSoloModeOtherUI", {});
}

void PlayerDyingHandlerScript::TriggerMissionFailedScreen() {
  int mode = MMStatsHolder::Instance ? MMStatsHolder::Instance->selectedMode : 0;
  if (mode == 0) MissionLinks::TriggerScreen(2, 0.f);
}

void PlayerDyingHandlerScript::HideOtherUI() {
  if (UIM) NamedBehaviourLink::Call(*UIM, "ToSetOtherUI", {Value(false)});
}

}  // namespace tps
