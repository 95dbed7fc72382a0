#pragma once
#include "platform/animation/Pose.h"

namespace tps {

/// A blend from a held pose (the one showing when a new clip started) to the new clip's pose over a
/// number of seconds. Holding the old pose instead of playing on both clips keeps a blend cheap and lets
/// a new transition start in the middle of another one.
class PoseCrossfade {
 public:
  /// Blends from `showing` over `seconds`; 0 cuts at once.
  void Begin(const Pose& showing, float seconds);
  void Cancel() { active_ = false; }
  void Advance(float seconds) {
    if (active_) elapsed_ += seconds;
  }
  /// `target` blended from the held pose, into `out`; ends the blend once it has shown the full target.
  void Compose(const Pose& target, Pose& out);
  /// The blend has not yet reached the new pose.
  bool blending() const { return active_ && elapsed_ < duration_; }

 private:
  Pose from_;
  float elapsed_ = 0;
  float duration_ = 0;
  bool active_ = false;
};

}  // namespace tps
