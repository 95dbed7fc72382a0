#pragma once
#include "platform/core/Color.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiBehaviour.h"
#include "platform/ui/UiGraphic.h"

namespace tps {

/// A widget the player works: buttons, sliders, fields, drop-downs. It tints its target graphic (the
/// first image or label on its object unless set) by its state: pressed while a pointer holds it,
/// disabled when it cannot be used.
class UiSelectable : public UiBehaviour {
  TPS_TYPE(UiSelectable)
 public:
  bool interactable = true;
  Ref<UiGraphic> targetGraphic;
  Color normalColor{1.f, 1.f, 1.f, 1.f};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1.f};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  /// `interactable`, and no canvas group above says otherwise.
  bool IsInteractable() const;
  /// What a player's touch needs: active and enabled, interactable, and no switched-off canvas above.
  bool CanBeUsed() const;
  /// True while a pointer holds it down over it.
  bool isPressed() const { return pressed_; }
  /// The colour for its target graphic now.
  Color CurrentTint() const;
  /// `targetGraphic`, or the first graphic on the object.
  const UiGraphic* TargetGraphic() const;

  bool HandlesPress() const override { return true; }
  void OnPointerDown(const UiPointerEvent& event) override;
  void OnPointerUp(const UiPointerEvent& event) override;
  void OnPointerInside(bool inside) override;
  void OnDisable() override;

 protected:
  bool pressed_ = false;
};

}  // namespace tps
