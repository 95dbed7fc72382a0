/*
 * Keeps one pressed flag, driven by the pointer callbacks, and combines it with interactability to
 * choose the tint that UiRenderer::Paint hands to the target graphic.
 */
#include "platform/ui/UiSelectable.h"

#include "platform/core/GameObject.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"

namespace tps {

TPS_REFLECT_ABSTRACT(UiSelectable, UiBehaviour) {
  type.Field("interactable", &UiSelectable::interactable);
  type.Field("targetGraphic", &UiSelectable::targetGraphic);
  type.Field("normalColor", &UiSelectable::normalColor);
  type.Field("pressedColor", &UiSelectable::pressedColor);
  type.Field("disabledColor", &UiSelectable::disabledColor);
  type.Property("isPressed", &UiSelectable::isPressed);
}

bool UiSelectable::IsInteractable() const {
  return interactable && CanvasGroup::Above(gameObject()).interactable;
}

bool UiSelectable::CanBeUsed() const {
  if (!isActiveAndEnabled() || !IsInteractable()) return false;
  // The walk starts at the widget's own object, so a disabled canvas there or on any ancestor
  // blocks use.
  for (const GameObject* o = &gameObject(); o; o = o->parent())
    if (const Canvas* canvas = o->GetComponent<Canvas>(); canvas && !canvas->enabled()) return false;
  return true;
}

Color UiSelectable::CurrentTint() const {
  // Checked before the flag, so a widget switched off while held shows the disabled colour at
  // once.
  if (!IsInteractable()) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

const UiGraphic* UiSelectable::TargetGraphic() const {
  if (const UiGraphic* graphic = targetGraphic.Get()) return graphic;
  return gameObject().GetComponent<UiGraphic>();
}

void UiSelectable::OnPointerDown(const UiPointerEvent&) {
  pressed_ = IsInteractable();
}

void UiSelectable::OnPointerUp(const UiPointerEvent&) {
  pressed_ = false;
}

void UiSelectable::OnPointerInside(bool inside) {
  // Sliding off releases the look and sliding back restores it. No earlier press is checked here,
  // so the caller must report only pointers that hold this widget.
  pressed_ = inside && IsInteractable();
}

void UiSelectable::OnDisable() {
  // Cleared so that the widget does not still look pressed when it is enabled again.
  pressed_ = false;
}

}  // namespace tps
