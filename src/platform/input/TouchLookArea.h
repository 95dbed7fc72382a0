#pragma once
#include <glm/vec2.hpp>

#include "platform/input/ShooterActions.h"
#include "platform/ui/UiBehaviour.h"

namespace tps {

/// The part of the touch controls where dragging a finger looks around: the finger's movement this
/// frame, times `sensitivity`, is the look (screen points, y down, as the mouse gives it). The first
/// finger down drives it; buttons drawn over it take their own touches.
class TouchLookArea : public UiBehaviour {
  TPS_TYPE(TouchLookArea)
 public:
  float sensitivity = 1.f;

  /// A finger drives it.
  bool isHeld() const { return finger_ != kNoFinger; }
  /// The pointer that drives it, or a value no pointer has.
  int finger() const { return finger_; }
  /// The look gathered this frame.
  glm::vec2 look() const;
  /// Lets go of the finger.
  void Release();
  /// Adds this frame's look to `actions`.
  void AddTo(ShooterActions& actions) const;

  bool IsRaycastTarget() const override { return true; }
  bool HandlesPress() const override { return true; }
  bool HandlesDrag() const override { return true; }
  bool YieldsToButtonsBelow() const override { return true; }
  void OnPointerDown(const UiPointerEvent& event) override;
  void OnDrag(const UiPointerEvent& event) override;
  void OnPointerUp(const UiPointerEvent& event) override;
  void OnDisable() override;

 private:
  static constexpr int kNoFinger = -1000;
  int finger_ = kNoFinger;
  int64_t frame_ = -1;
  glm::vec2 look_{0.f};
};

}  // namespace tps
