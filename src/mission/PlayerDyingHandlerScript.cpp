/*
 * Plays the death cue on creation and, at each enabling, tells the screens manager that the player
 * is down and hides the solo extras. The remaining operations are called by name and go through
 * the same manager.
 */
#include "mission/PlayerDyingHandlerScript.h"

#include "audio/SoundHandlerScript.h"
#include "core/links/ScreensManagerLink.h"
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
  // Kept as a plain Component reference, which Screens() casts back to the interface; when no
  // manager is found, the later calls do nothing.
  UIM = dynamic_cast<Component*>(FindObjectImplementing<ScreensManagerLink>());
  SoundHandlerScript* sound = SoundHandlerScript::Insatnce.Get();
  if (!sound) sound = FindObjectOfType<SoundHandlerScript>(true);
  if (sound) sound->TriggerPlayerDeadSFX();
}

void PlayerDyingHandlerScript::OnEnable() {
  if (ScreensManagerLink* screens = Screens()) {
    screens->DisableSoloModeOtherUI();
    screens->SetPlayerDown(true);
  }
}

void PlayerDyingHandlerScript::TriggerMissionFailedScreen() {
  // Modes other than 0 leave without asking for the failed screen.
  if (PlayerRules::SelectedMode() != 0) return;
  if (ScreensManagerLink* screens = Screens()) screens->TriggerScreen(MissionScreen::MissionFailed, 0.f);
}

void PlayerDyingHandlerScript::HideOtherUI() {
  if (ScreensManagerLink* screens = Screens()) screens->ToSetOtherUI(false);
}

ScreensManagerLink* PlayerDyingHandlerScript::Screens() const {
  return dynamic_cast<ScreensManagerLink*>(UIM.Get());
}

}  // namespace tps
