/*
 * Plays the death cue and clears solo HUD parts on creation, then offers two operations that drive
 * the screens manager by name. Awake has to run first, since it finds the manager the operations
 * reuse.
 */
#include "mission/PlayerDyingHandlerScript.h"

#include "audio/SoundHandlerScript.h"
#include "mission/MissionLink.h"
#include "mission/PlayerRules.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(PlayerDyingHandlerScript, Behaviour) {
  type.Field("UIM", &PlayerDyingHandlerScript::UIM)
      .Operation("TriggerMissionFailedScreen", &PlayerDyingHandlerScript::TriggerMissionFailedScreen)
      .Operation("HideOtherUI", &PlayerDyingHandlerScript::HideOtherUI);
}

void PlayerDyingHandlerScript::Awake() {
  UIM = MissionLink::Find(MissionLink::kScreensManager);
  SoundHandlerScript* sound = SoundHandlerScript::Insatnce.Get();
  if (!sound) sound = FindObjectOfType<SoundHandlerScript>(true);
  if (sound) sound->TriggerPlayerDeadSFX();
  // Call returns false on a null target, so a scene without the manager skips this step quietly.
  MissionLink::Call(UIM.Get(), "DisableSoloModeOtherUI");
}

void PlayerDyingHandlerScript::TriggerMissionFailedScreen() {
  if (PlayerRules::SelectedMode() != 0) return;
  // The zero delay asks for the screen immediately; going through Call directly means no error
  // line when the manager is absent.
  MissionLink::Call(UIM.Get(), "TriggerScreen", {PlayerRules::kMissionFailedScreen, 0.f});
}

void PlayerDyingHandlerScript::HideOtherUI() {
  MissionLink::Call(UIM.Get(), "ToSetOtherUI", {false});
}

}  // namespace tps
