/*
 * Switches off its own object when a collider tagged Player enters; other colliders do not use up
 * the single shot.
 */
#include "utilities/DisableObjOnTriggerScript.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(DisableObjOnTriggerScript, Behaviour) {
  type.Field("isOnce", &DisableObjOnTriggerScript::isOnce);
}

void DisableObjOnTriggerScript::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Player") || isOnce) return;
  gameObject().SetActive(false);
  // Stays set, so the object no longer reacts if it is switched on again.
  isOnce = true;
}

}  // namespace tps
