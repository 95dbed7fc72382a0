/*
 * Ties the drag component's enabled state to this one's, so a drag moves the view only while this
 * is enabled; an unset reference is skipped.
 */
#include "stores/ViewDragScriptHandler.h"

#include "platform/reflect/Reflect.h"
#include "stores/ViewDrag.h"

namespace tps {

TPS_REFLECT(ViewDragScriptHandler, Behaviour) {
  type.Field("viewDrag", &ViewDragScriptHandler::viewDrag);
}

void ViewDragScriptHandler::OnEnable() {
  if (viewDrag) viewDrag->SetEnabled(true);
}

void ViewDragScriptHandler::OnDisable() {
  if (viewDrag) viewDrag->SetEnabled(false);
}

}  // namespace tps
