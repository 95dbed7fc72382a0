#pragma once
#include <memory>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/animation/ClipPlayback.h"
#include "platform/animation/PoseCrossfade.h"

namespace tps {

/// The running side of a controller: parameter values, the current state and its clip's time, the
/// transitions, and the pose blended across them.
///
/// A step first moves the current state's clip on (its events fire), then takes the first transition that
/// holds: any-state transitions first, then the current state's, in their declared order; one a step. The
/// triggers a transition tests are used up when it is taken. A state entered by a transition fires its
/// events at 0 in the same step; one entered with Play fires them in the next step.
class AnimatorStateMachine {
 public:
  /// Starts over with `controller` (prepared): parameters at their defaults, in the default state.
  void Reset(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }

  /// Parameters by their position in the controller. Bools and triggers are 0 or 1.
  float ParameterValue(int parameter) const { return values_[static_cast<size_t>(parameter)]; }
  void SetParameterValue(int parameter, float value) { values_[static_cast<size_t>(parameter)] = value; }

  /// Enters the state from its start; with `fade` seconds the pose blends from the one showing.
  void Play(int state, float fade);
  /// Moves on by `seconds` of animation time and appends the events passed.
  void Step(double seconds, std::vector<FiredEvent>& fired);
  /// The pose now, blended across a transition.
  void Evaluate(const RigShape& rig, Pose& out);

  /// The current state, -1 before Reset.
  int state() const { return state_; }
  const AnimatorState* currentState() const;
  const ClipPlayback& playback() const { return playback_; }
  bool inTransition() const { return fade_.blending(); }

 private:
  bool Holds(const AnimatorTransition& transition) const;
  void Take(const AnimatorTransition& transition);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<float> values_;
  int state_ = -1;
  ClipPlayback playback_;
  PoseCrossfade fade_;
  RigShape rig_;  // as Evaluate last saw it, for the pose held at a transition
};

}  // namespace tps
