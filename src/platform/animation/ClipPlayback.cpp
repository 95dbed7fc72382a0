/*
 * Keeps a clip's unwrapped elapsed time and works out which events each step passes. Start resets
 * the time, Advance moves it and reports events, and the time queries derive wrapped, held or
 * normalized values from the same total.
 */
#include "platform/animation/ClipPlayback.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace tps {
namespace {
// Sums of 1/60 s frames land a hair either side of round event times; both sides of a step use the same
// shift, so no event is passed twice or missed.
constexpr double kTolerance = 1e-6;
}  // namespace

void ClipPlayback::Start(std::shared_ptr<const AnimationClip> clip, bool loop) {
  assert((!clip || clip->prepared()) && "play a clip only after Prepare has accepted it");
  clip_ = std::move(clip);
  loop_ = loop;
  elapsed_ = 0;
  started_ = false;
}

void ClipPlayback::Advance(double seconds, std::vector<FiredEvent>& fired) {
  if (!clip_) return;
  assert(seconds >= 0 && "animation time only moves forward");
  double from = elapsed_;
  double to = elapsed_ + seconds;
  bool takesStart = !started_;
  started_ = true;
  elapsed_ = to;
  const std::vector<AnimationEvent>& events = clip_->events;
  if (events.empty()) return;
  // With steps 0 to 0.5 and 0.5 to 1, an event at 0.5 fires in the first and is excluded from the
  // second, as both compare with 0.5 plus the tolerance.
  auto passed = [&](double t) {
    return (takesStart ? t >= from - kTolerance : t > from + kTolerance) && t <= to + kTolerance;
  };
  auto fire = [&](const AnimationEvent& e) { fired.push_back(FiredEvent{e, clip_->name}); };
  if (!loop_) {
    for (const AnimationEvent& e : events)
      if (passed(e.time)) fire(e);
    return;
  }
  double length = clip_->length;
  auto first = static_cast<long long>(std::floor((from - kTolerance) / length));
  auto last = static_cast<long long>(std::floor((to + kTolerance) / length));
  // From 0 the floor gives loop -1, so 0 is the lower bound. With length 1, a step from 0 to 100.5
  // has last 100 and starts at loop 37, which makes 64 loops.
  first = std::max({first, last - kMaxLoopsPerStep + 1, 0LL});
  for (long long loop = first; loop <= last; ++loop) {
    double base = static_cast<double>(loop) * length;
    for (const AnimationEvent& e : events)
      if (passed(base + e.time)) fire(e);
  }
}

float ClipPlayback::clipTime() const {
  if (!clip_) return 0;
  double length = clip_->length;
  // Elapsed time itself keeps growing past the end; only the sampled time is held.
  if (!loop_) return static_cast<float>(std::min(elapsed_, length));
  return static_cast<float>(std::fmod(elapsed_, length));
}

float ClipPlayback::normalizedTime() const {
  if (!clip_) return 0;
  return static_cast<float>(elapsed_ / clip_->length);
}

bool ClipPlayback::finished() const {
  return clip_ && !loop_ && elapsed_ + kTolerance >= clip_->length;
}

}  // namespace tps
