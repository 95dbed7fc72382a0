/*
 * Shows a message and switches two lists of objects when the player arrives. The physics callback
 * only forwards to Entered, which checks the tag and isOnce itself, so direct calls obey the same
 * conditions.
 */
#include "mission/TriggerPopUpOnTriggerScript.h"

#include "core/links/ScreensManagerLink.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(TriggerPopUpOnTriggerScript, Behaviour) {
  using T = TriggerPopUpOnTriggerScript;
  type.Field("isOnce", &T::isOnce)
      .Field("message", &T::message)
      .Field("objToEnable", &T::objToEnable)
      .Field("objToDisable", &T::objToDisable);
  type.Operation("Entered", &T::Entered);
}

void TriggerPopUpOnTriggerScript::OnTriggerEnter(Collider& other) {
  Entered(&other.gameObject());
}

void TriggerPopUpOnTriggerScript::Entered(GameObject* entering) {
  if (!entering || !entering->CompareTag("Player") || isOnce) return;
  if (auto* screens = FindObjectImplementing<ScreensManagerLink>()) screens->TriggerPopUpMessage(message);
  for (const GameObjectRef& object : objToEnable)
    if (object) object->SetActive(true);
  // This list is handled second, so an object named in both lists ends up off.
  for (const GameObjectRef& object : objToDisable)
    if (object) object->SetActive(false);
  isOnce = true;
}

}  // namespace tps
