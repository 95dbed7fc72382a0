#pragma once
#include "platform/core/Behaviour.h"

namespace tps {

/// An animation event's way to freeze its object on the pose it has reached.
class AnimatorEventTriggererScript : public Behaviour {
  TPS_TYPE(AnimatorEventTriggererScript)
 public:
  /// Switches off the animation controller on the same object.
  void DisableAnimator();
};

}  // namespace tps
