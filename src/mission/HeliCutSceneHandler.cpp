/*
 * Switches the HUD canvases and two lists of scene objects when the cut scene starts, and turns
 * the canvases and the first list back on when it ends.
 */
#include "mission/HeliCutSceneHandler.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/Canvas.h"

namespace tps {

TPS_REFLECT(HeliCutSceneHandler, Behaviour) {
  using H = HeliCutSceneHandler;
  type.Field("canvasToDisable", &H::canvasToDisable)
      .Field("objToDisable", &H::objToDisable)
      .Field("objToEnable", &H::objToEnable);
  type.Operation("EnablePlayerData", &H::EnablePlayerData);
}

void HeliCutSceneHandler::OnEnable() {
  SetCanvases(false);
  for (const GameObjectRef& object : objToDisable)
    if (object) object->SetActive(false);
  // Runs after the switch-off loop, so an object in both lists ends up active.
  for (const GameObjectRef& object : objToEnable)
    if (object) object->SetActive(true);
}

// Leaves the objects in `objToEnable` as they are.
void HeliCutSceneHandler::EnablePlayerData() {
  SetCanvases(true);
  for (const GameObjectRef& object : objToDisable)
    if (object) object->SetActive(true);
}

void HeliCutSceneHandler::SetCanvases(bool enabled) {
  for (const Ref<Canvas>& canvas : canvasToDisable)
    if (Canvas* c = canvas.Get()) c->SetEnabled(enabled);
}

}  // namespace tps
