/*
 * Turns a disable that came from a parent into the object's own inactive state.
 */
#include "utilities/DisableObjOnDisableScript.h"

#include "platform/core/GameObject.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(DisableObjOnDisableScript, Behaviour) {}

void DisableObjOnDisableScript::OnDisable() {
  gameObject().SetActive(false);
}

}  // namespace tps
