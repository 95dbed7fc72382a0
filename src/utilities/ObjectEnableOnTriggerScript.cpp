/*
 * Applies one active state to a list of objects when a collider tagged Player first enters,
 * skipping empty references.
 */
#include "utilities/ObjectEnableOnTriggerScript.h"

#include "platform/physics/Collider.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(ObjectEnableOnTriggerScript, Behaviour) {
  using S = ObjectEnableOnTriggerScript;
  type.Field("objectToEnable", &S::objectToEnable).Field("isOnce", &S::isOnce).Field("toSet", &S::toSet);
}

void ObjectEnableOnTriggerScript::OnTriggerEnter(Collider& other) {
  // Other colliders return before isOnce is set, so they do not use up the trigger.
  if (isOnce || !other.gameObject().CompareTag("Player")) return;
  for (GameObjectRef& object : objectToEnable)
    if (GameObject* target = object.Get()) target->SetActive(toSet);
  isOnce = true;
}

}  // namespace tps
