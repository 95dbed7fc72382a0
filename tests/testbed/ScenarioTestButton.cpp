/*
 * Exposes a press counter by name; Press counts even while interactable is false, so callers must
 * check.
 */
#include "ScenarioTestButton.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(ScenarioTestButton, Behaviour) {
  type.Field("interactable", &ScenarioTestButton::interactable);
  type.Field("presses", &ScenarioTestButton::presses);
  type.Operation("Press", &ScenarioTestButton::Press);
}

}  // namespace tps
