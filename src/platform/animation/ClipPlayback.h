#pragma once
#include <memory>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationEvent.h"

namespace tps {

/// Where a clip is in its playing, and which of its events a step of time passes over.
///
/// Time is kept unwrapped (seconds since the start, loops included). A step from a to b fires the events
/// whose time, in any loop, lies in (a, b]; the first step after Start also takes the events at exactly 0.
/// So every loop fires each of its events once, in order, however long the step is (up to kMaxLoopsPerStep
/// loops a step; a step that passes more only fires the latest ones).
class ClipPlayback {
 public:
  static constexpr int kMaxLoopsPerStep = 64;

  /// Starts `clip` (prepared) from its beginning.
  void Start(std::shared_ptr<const AnimationClip> clip, bool loop);
  void Stop() { clip_.reset(); }
  /// Moves on by `seconds` (not negative) and appends the events passed, in time order.
  void Advance(double seconds, std::vector<FiredEvent>& fired);

  const AnimationClip* clip() const { return clip_.get(); }
  const std::shared_ptr<const AnimationClip>& sharedClip() const { return clip_; }
  bool loop() const { return loop_; }
  /// Seconds since the start, loops included.
  double elapsed() const { return elapsed_; }
  /// Seconds into the clip: wrapped when looping, held at the end otherwise.
  float clipTime() const;
  /// Elapsed time in clip lengths: 2.5 is halfway through the third loop; past 1 once a clip has ended.
  float normalizedTime() const;
  /// A clip that does not loop has reached its end.
  bool finished() const;

 private:
  std::shared_ptr<const AnimationClip> clip_;
  bool loop_ = false;
  double elapsed_ = 0;
  bool started_ = false;  // the first step (which takes the events at 0) has run
};

}  // namespace tps
