/*
 * Lights one mode marker and records the chosen mode in MMStatsHolder, with opening the screen
 * treated as a choice of mode 0.
 */
#include "menu/ModeSelectionHandlerScript.h"

#include "audio/SoundHandlerScript.h"
#include "core/MMStatsHolder.h"
#include "menu/MenuLists.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(ModeSelectionHandlerScript, Behaviour) {
  type.Field("modeIsSelected", &ModeSelectionHandlerScript::modeIsSelected);
  type.Operation("OnModeSelectWithID", &ModeSelectionHandlerScript::OnModeSelectWithID);
}

void ModeSelectionHandlerScript::OnEnable() {
  // Uses the same path as a button press, so opening the screen also plays the click sound and
  // replaces the earlier choice.
  OnModeSelectWithID(0);
}

void ModeSelectionHandlerScript::OnModeSelectWithID(int modeID) {
  if (auto* sound = FindObjectOfType<SoundHandlerScript>()) sound->BtnClickSFX(0);
  // All markers go off first, so at most one is lit afterwards.
  for (const GameObjectRef& marker : modeIsSelected)
    if (marker) marker->SetActive(false);
  if (GameObject* marker = At(modeIsSelected, modeID)) marker->SetActive(true);
  if (MMStatsHolder::Instance) MMStatsHolder::Instance->selectedMode = modeID;
}

}  // namespace tps
