#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/UiSelectable.h"

namespace tps {

/// A value between minValue and maxValue set by dragging along the slider. A change calls the
/// onValueChanged bindings with the new value (bindings with an argument of their own pass that
/// instead). The `fillRect` object is stretched to the value and the `handleRect` object placed at it;
/// without either the slider draws a plain track, fill and knob. Changes notify only while the slider
/// is active and enabled, so loading a scene does not call anything.
class Slider : public UiSelectable {
  TPS_TYPE(Slider)
 public:
  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

  float minValue = 0.f;
  float maxValue = 1.f;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  GameObjectRef fillRect;
  GameObjectRef handleRect;
  std::vector<GameObjectRef> onValueChangedTargets;
  std::vector<std::string> onValueChangedOperations;
  std::vector<std::string> onValueChangedArguments;

  /// Kept within the limits (and whole when asked), whatever order they were set in.
  float value() const;
  /// Sets the value within the limits; notifies when it changes.
  void SetValue(float value);
  /// Sets the value without calling the bindings or listeners.
  void SetValueWithoutNotify(float value);
  /// 0..1 between the limits.
  float normalizedValue() const;
  /// Sets the value by its place between the limits.
  void SetNormalizedValue(float normalized);
  /// Called on every change after the bindings; not saved, not copied.
  void AddListener(std::function<void(float)> listener) { listeners_.push_back(std::move(listener)); }

  bool HandlesDrag() const override { return true; }
  bool IsRaycastTarget() const override { return DrawsItself(); }
  void OnPointerDown(const UiPointerEvent& event) override;
  void OnDrag(const UiPointerEvent& event) override;
  void OnLayout(const UiNode& node) override;
  void OnEnable() override;
  void Draw(UiPainter& painter, const UiNode& node, const Color& tint) const override;

 private:
  bool DrawsItself() const { return !fillRect && !handleRect; }
  float Constrain(float value) const;
  void Set(float value, bool notify);
  void SetFromPointer(const UiPointerEvent& event);
  void UpdateVisuals();

  float value_ = 0.f;
  std::vector<std::function<void(float)>> listeners_;
};

}  // namespace tps
