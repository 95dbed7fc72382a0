/*
 * UpdateCount writes the current and maximum grenade counts to two optional labels, then passes
 * both numbers to the registered hooks. It does not poll: the labels change when a caller hands it
 * new counts.
 */
#include "kit/GrenadeCountDisplay.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(GrenadeCountDisplay, Behaviour) {
  type.Field("currentLabel", &GrenadeCountDisplay::currentLabel);
  type.Field("maxLabel", &GrenadeCountDisplay::maxLabel);
  type.Field("normalColor", &GrenadeCountDisplay::normalColor);
  type.Field("emptyColor", &GrenadeCountDisplay::emptyColor);
  type.Field("grenadeT", &GrenadeCountDisplay::grenadeT);
  type.Field("temp", &GrenadeCountDisplay::temp);
  type.Property("updates", &GrenadeCountDisplay::updates);
  type.Operation("UpdateCount", &GrenadeCountDisplay::UpdateCount);
}

KitHooks<GrenadeCountDisplay&, int, int>& GrenadeCountDisplay::UpdateHooks() {
  // Shared by all displays; a hook tells them apart by the display it is given.
  static KitHooks<GrenadeCountDisplay&, int, int> hooks("grenade count hook");
  return hooks;
}

void GrenadeCountDisplay::AddUpdateHook(std::string name, UpdateHook hook) {
  UpdateHooks().Add(std::move(name), std::move(hook));
}

bool GrenadeCountDisplay::RemoveUpdateHook(std::string_view name) {
  return UpdateHooks().Remove(name);
}

void GrenadeCountDisplay::UpdateCount(int current, int maximum) {
  if (Label* label = currentLabel.Get()) {
    label->text = std::to_string(current);
    // Exactly zero picks the empty colour; any other count gets the normal one.
    label->color = current == 0 ? emptyColor : normalColor;
  }
  if (Label* label = maxLabel.Get()) label->text = std::to_string(maximum);
  ++updates_;
  // Runs last, so hooks see the labels already filled in and can overwrite their text or colour.
  UpdateHooks().Run([this] { return Describe(); }, *this, current, maximum);
}

}  // namespace tps
