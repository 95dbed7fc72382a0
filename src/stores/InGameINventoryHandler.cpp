/*
 * Opens and closes the inventory panel and decides whether its buttons can be pressed.
 * EnableScreen locks them unless isOnce was set beforehand, and DisableScreen unlocks them again
 * for the next opening.
 */
#include "stores/InGameINventoryHandler.h"

#include "platform/reflect/Reflect.h"
#include "platform/ui/Button.h"

namespace tps {

TPS_REFLECT(InGameINventoryHandler, Behaviour) {
  type.Field("btns", &InGameINventoryHandler::btns);
  type.Field("resetPos", &InGameINventoryHandler::resetPos);
  type.Field("isOnce", &InGameINventoryHandler::isOnce);
  type.Operation("EnableScreen", &InGameINventoryHandler::EnableScreen);
  type.Operation("DisableScreen", &InGameINventoryHandler::DisableScreen);
  type.Operation("SetIsOnce", &InGameINventoryHandler::SetIsOnce);
}

void InGameINventoryHandler::EnableScreen() {
  gameObject().SetActive(true);
  // The flag is spent by this one opening; the next locks the buttons unless it is set anew.
  if (isOnce) {
    isOnce = false;
  } else {
    SetButtons(false);
  }
}

void InGameINventoryHandler::DisableScreen() {
  gameObject().SetActive(false);
  SetButtons(true);
}

void InGameINventoryHandler::SetIsOnce(bool toSet) {
  isOnce = toSet;
}

void InGameINventoryHandler::OnDisable() {
  // Without a resetPos the panel stays where it was.
  if (resetPos) transform().SetPosition(resetPos->transform.Position());
  gameObject().SetActive(false);
}

void InGameINventoryHandler::SetButtons(bool interactable) {
  for (const Ref<Button>& b : btns)
    if (b) b->interactable = interactable;
}

}  // namespace tps
