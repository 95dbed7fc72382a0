#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/time/Routine.h"

namespace tps {

/// Switches its object off `time` scaled seconds after each activation (kill-feed lines, pop-ups,
/// badges). A headshot badge (`isHeadshotAnim`) first shrinks to nothing, then goes off 2 s later; the
/// next activation gives it back the scale it had.
class AutoDisabler : public Behaviour {
  TPS_TYPE(AutoDisabler)
 public:
  float time = 2;
  bool isHeadshotAnim = false;

  static constexpr double kShrunkSeconds = 2;

  void OnEnable() override;
  Routine Disbaler();
  /// Deactivates the object (an animation event of the badge, or the end of the shrunk stay).
  void DisablingHeadshotIcon();

 private:
  bool shrunk_ = false;
  glm::vec3 scaleBeforeShrink_{1.f};
};

}  // namespace tps
