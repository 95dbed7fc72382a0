/*
 * Switches hub buttons and screens to match the step held by MMTutorial each time this object is
 * enabled, reading that step without changing it.
 */
#include "menu/MMTutorialHandlerScript.h"

#include "menu/MMTutorial.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(MMTutorialHandlerScript, Behaviour) {
  using T = MMTutorialHandlerScript;
  type.Field("btnBattleTutorial", &T::btnBattleTutorial)
      .Field("btnStore", &T::btnStore)
      .Field("btnOrgBattle", &T::btnOrgBattle)
      .Field("btnTutorialBattle", &T::btnTutorialBattle)
      .Field("MMScreen", &T::MMScreen)
      .Field("EnvSelectionScreen", &T::EnvSelectionScreen);
}

namespace {
void SetAll(const std::vector<GameObjectRef>& objects, bool active) {
  // Unassigned objects are skipped, and an empty list does nothing.
  for (const GameObjectRef& object : objects)
    if (object) object->SetActive(active);
}
}  // namespace

void MMTutorialHandlerScript::OnEnable() {
  // The step holder is made persistent only while the tutorial is pending; without one there is no step.
  if (!MMTutorial::IsPending() || !MMTutorial::Instance) return;
  switch (MMTutorial::Instance->sceneID) {
    case 0:
      SetAll({btnBattleTutorial, btnTutorialBattle}, true);
      SetAll({btnStore, btnOrgBattle}, false);
      break;
    // Step 1 leaves the four buttons as they are and swaps whole groups of screens instead.
    case 1:
      SetAll(MMScreen, false);
      SetAll(EnvSelectionScreen, true);
      break;
    // Any other step leaves the hub as it already stands.
    default:
      break;
  }
}

}  // namespace tps
