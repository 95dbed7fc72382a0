/*
 * Turns pointer events and direct calls into the button's bindings and listeners. A hold starts in
 * PressDown and ends in LetGo, which the pointer-up and slide-off handlers share; held_ pairs the
 * two, so one hold runs the up bindings at most once. The tap is a separate path: OnPointerClick
 * goes to Press, while Release does both for callers that drive the button directly.
 */
#include "platform/ui/Button.h"

#include <exception>

#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Toast.h"
#include "platform/ui/UiBindings.h"

namespace tps {

TPS_REFLECT(Button, UiSelectable) {
  type.Field("disabledMessage", &Button::disabledMessage);
  type.Field("onClickTargets", &Button::onClickTargets);
  type.Field("onClickOperations", &Button::onClickOperations);
  type.Field("onClickArguments", &Button::onClickArguments);
  type.Field("onPointerDownTargets", &Button::onPointerDownTargets);
  type.Field("onPointerDownOperations", &Button::onPointerDownOperations);
  type.Field("onPointerDownArguments", &Button::onPointerDownArguments);
  type.Field("onPointerUpTargets", &Button::onPointerUpTargets);
  type.Field("onPointerUpOperations", &Button::onPointerUpOperations);
  type.Field("onPointerUpArguments", &Button::onPointerUpArguments);
  type.Property("clickCount", &Button::clickCount);
  type.Property("isHeld", &Button::isHeld);
  type.Operation("Press", &Button::Press);
  type.Operation("PressDown", &Button::PressDown);
  type.Operation("Release", &Button::Release);
}

void Button::Press() {
  if (!CanBeUsed()) {
    // An inactive or disabled button stays silent; the message is only for one that is shown but
    // locked.
    if (!disabledMessage.empty() && isActiveAndEnabled() && !IsInteractable()) Toast::Show(disabledMessage);
    return;
  }
  ++clickCount_;
  Ref<Button> self(this);
  UiBindings::Invoke(*this, "onClick", onClickTargets, onClickOperations, onClickArguments);
  // A binding may have destroyed the button.
  if (!self) return;
  // Iterating a copy lets a listener add or remove listeners without breaking the loop; such
  // changes take effect from the next tap.
  std::vector<std::function<void()>> listeners = listeners_;
  for (auto& listener : listeners) {
    try {
      listener();
    } catch (const std::exception& e) {
      World::Current().ReportError(this, e.what(), "an onClick listener");
    }
  }
}

void Button::PressDown() {
  if (!CanBeUsed() || held_) return;
  pressed_ = true;
  // Set before the bindings run, so a binding that calls Release already finds the hold.
  held_ = true;
  UiBindings::Invoke(*this, "onPointerDown", onPointerDownTargets, onPointerDownOperations,
                     onPointerDownArguments);
}

void Button::Release() {
  Ref<Button> self(this);
  // Read before LetGo clears it; without a hold, Release does not count as a tap.
  bool wasHeld = held_;
  LetGo();
  if (self && wasHeld) Press();
}

void Button::LetGo() {
  pressed_ = false;
  if (!held_) return;
  // Cleared before the bindings run, so one that ends the hold again does not call them twice.
  held_ = false;
  UiBindings::Invoke(*this, "onPointerUp", onPointerUpTargets, onPointerUpOperations, onPointerUpArguments);
}

void Button::OnPointerDown(const UiPointerEvent& event) {
  UiSelectable::OnPointerDown(event);
  PressDown();
}

void Button::OnPointerUp(const UiPointerEvent&) {
  LetGo();
}

void Button::OnPointerInside(bool inside) {
  // Sliding off ends a hold for good; coming back only brings the pressed look (and the tap) back.
  UiSelectable::OnPointerInside(inside);
  if (!inside) LetGo();
}

void Button::OnPointerClick(const UiPointerEvent&) {
  Press();
}

void Button::OnDisable() {
  UiSelectable::OnDisable();
  // Ends the hold without the onPointerUp bindings; a later Release then finds no hold and makes
  // no tap.
  held_ = false;
}

}  // namespace tps
