/*
 * Switches the notice object on or off to match the screen's shape, touching it only when its
 * state has to change.
 */
#include "platform/ui/PortraitNotice.h"

#include "platform/reflect/Reflect.h"
#include "platform/window/Screen.h"

namespace tps {

TPS_REFLECT(PortraitNotice, Behaviour) {
  type.Field("notice", &PortraitNotice::notice);
}

void PortraitNotice::Refresh() {
  GameObject* shown = notice.Get();
  const bool portrait = IsPortrait(Screen::Size());
  if (shown && shown->activeSelf() != portrait) shown->SetActive(portrait);
}

}  // namespace tps
