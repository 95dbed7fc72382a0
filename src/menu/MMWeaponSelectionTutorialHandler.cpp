/*
 * Limits the loadout screen's buttons at tutorial step 0, then advances the shared MMTutorial
 * step, which MMTutorialHandlerScript reads when the hub is next enabled.
 */
#include "menu/MMWeaponSelectionTutorialHandler.h"

#include "menu/MMTutorial.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(MMWeaponSelectionTutorialHandler, Behaviour) {
  type.Field("btnNext", &MMWeaponSelectionTutorialHandler::btnNext)
      .Field("btnBack", &MMWeaponSelectionTutorialHandler::btnBack);
  type.Operation("ChangeSceneIDFOrTutorial", &MMWeaponSelectionTutorialHandler::ChangeSceneIDFOrTutorial);
}

void MMWeaponSelectionTutorialHandler::OnEnable() {
  if (!MMTutorial::IsPending() || !MMTutorial::Instance || MMTutorial::Instance->sceneID != 0) return;
  if (btnNext) btnNext->SetActive(true);
  if (btnBack) btnBack->SetActive(false);
}

void MMWeaponSelectionTutorialHandler::ChangeSceneIDFOrTutorial() {
  // Only the holder in memory changes here; the saved flag behind IsPending is not touched.
  if (MMTutorial::Instance) MMTutorial::Instance->sceneID = 1;
}

}  // namespace tps
