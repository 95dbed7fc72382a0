#pragma once
#include "platform/core/Behaviour.h"

namespace tps {

class CanvasGroup;

/// Holds a screen's input back for a moment after it appears, so taps and clicks meant for what was
/// there before (a burst of fire just before a result screen) do not land on its buttons. On being
/// shown its canvas group (added when missing) stops taking input for `seconds` of real time and fades
/// in over the same time; then it takes input as usual.
class UiInputDelay : public Behaviour {
  TPS_TYPE(UiInputDelay)
 public:
  float seconds = 0.5f;
  bool fadeIn = true;

  /// Whether the screen still holds its input back.
  bool isHolding() const { return holding_; }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  CanvasGroup* Group();

  double shownAt_ = 0;
  bool holding_ = false;
};

}  // namespace tps
