#include "platform/animation/PoseCrossfade.h"

#include <algorithm>

namespace tps {

void PoseCrossfade::Begin(const Pose& showing, float seconds) {
  active_ = seconds > 0;
  if (!active_) return;
  from_ = showing;
  elapsed_ = 0;
  duration_ = seconds;
}

void PoseCrossfade::Compose(const Pose& target, Pose& out) {
  if (!active_) {
    out = target;
    return;
  }
  float weight = std::min(1.f, elapsed_ / duration_);
  Pose::Blend(from_, target, weight, out);
  // The last blended frame still sets what only the old pose set, so those bones come back to rest.
  if (weight >= 1) active_ = false;
}

}  // namespace tps
