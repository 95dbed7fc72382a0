/*
 * Hands the targets, operations and arguments set in the scene to the shared binding code on
 * activation; it keeps no record, so a second activation makes the calls again.
 */
#include "utilities/EventOnEnableScript.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/UiBindings.h"

namespace tps {

TPS_REFLECT(EventOnEnableScript, Behaviour) {
  type.Field("onEnableTargets", &EventOnEnableScript::onEnableTargets)
      .Field("onEnableOperations", &EventOnEnableScript::onEnableOperations)
      .Field("onEnableArguments", &EventOnEnableScript::onEnableArguments);
}

void EventOnEnableScript::OnEnable() {
  UiBindings::Invoke(*this, "onEnable", onEnableTargets, onEnableOperations, onEnableArguments);
}

}  // namespace tps
