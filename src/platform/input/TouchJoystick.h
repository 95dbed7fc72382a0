#pragma once
#include <glm/vec2.hpp>

#include "platform/core/Ref.h"
#include "platform/input/ShooterActions.h"
#include "platform/ui/UiBehaviour.h"

namespace tps {

class UiRect;

/// The floating stick of the touch controls: its object is the zone a thumb may land in. The stick's
/// base appears where the finger lands and the knob follows the finger up to `radius` canvas units
/// away; the direction from base to finger, over the radius and at most 1 long, is the walk. Pushed to
/// `runThreshold` or beyond, the player runs. Its children "Base" and "Knob" (images) are placed at
/// layout; with no finger down the base rests at `restPosition` (canvas units from the zone's lower
/// left). One finger drives it; others landing in the zone are ignored.
class TouchJoystick : public UiBehaviour {
  TPS_TYPE(TouchJoystick)
 public:
  float radius = 110.f;
  glm::vec2 restPosition{260.f, 240.f};
  float runThreshold = 0.95f;

  /// The walk direction, x right and y forward, length at most 1.
  glm::vec2 value() const { return value_; }
  /// A finger drives it.
  bool isHeld() const { return finger_ != kNoFinger; }
  /// The pointer that drives it, or a value no pointer has.
  int finger() const { return finger_; }
  /// Lets go of the finger.
  void Release();
  /// Adds the walk (and run) to `actions`.
  void AddTo(ShooterActions& actions) const;

  bool IsRaycastTarget() const override { return true; }
  bool HandlesPress() const override { return true; }
  bool HandlesDrag() const override { return true; }
  bool YieldsToButtonsBelow() const override { return true; }
  void OnPointerDown(const UiPointerEvent& event) override;
  void OnDrag(const UiPointerEvent& event) override;
  void OnPointerUp(const UiPointerEvent& event) override;
  void OnLayout(const UiNode& node) override;
  void OnDisable() override;

 private:
  static constexpr int kNoFinger = -1000;
  void Follow(const UiPointerEvent& event);

  int finger_ = kNoFinger;
  glm::vec2 origin_{0.f};  // screen points where the finger landed
  glm::vec2 value_{0.f};
};

}  // namespace tps
