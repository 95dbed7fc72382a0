/*
 * Runs a controller by keeping one current state, one clip playback and one crossfade in step with
 * each other. Step moves time on, tests transitions with Holds and hands the first that holds to
 * Take, which goes through Play to switch state. Evaluate samples the current clip and lays the
 * fade over it. Reset must supply a controller first, since parameter values and states are
 * indexed by its positions.
 */
#include "platform/animation/AnimatorStateMachine.h"

#include <cassert>

namespace tps {
namespace {
constexpr float kExitTolerance = 1e-6f;
}  // namespace

void AnimatorStateMachine::Reset(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  state_ = -1;
  playback_.Stop();
  fade_.Cancel();
  if (!controller_) return;
  // Values line up with the controller's parameters by position, which is how conditions look them
  // up.
  for (const AnimatorParameter& p : controller_->parameters) values_.push_back(p.defaultValue);
  Play(controller_->defaultStateIndex(), 0);
}

const AnimatorState* AnimatorStateMachine::currentState() const {
  if (!controller_ || state_ < 0) return nullptr;
  return &controller_->states[static_cast<size_t>(state_)];
}

void AnimatorStateMachine::Play(int state, float fade) {
  assert(controller_ && state >= 0 && state < static_cast<int>(controller_->states.size()) &&
         "play a state of the controller");
  // The showing pose is sampled before state_ and playback_ change; later it would already be the
  // new state's pose.
  if (fade > 0 && state_ >= 0) {
    Pose showing;
    Evaluate(rig_, showing);
    fade_.Begin(showing, fade);
  } else {
    fade_.Cancel();
  }
  state_ = state;
  const AnimatorState& s = controller_->states[static_cast<size_t>(state)];
  playback_.Start(s.resolvedClip, s.loops());
}

void AnimatorStateMachine::Step(double seconds, std::vector<FiredEvent>& fired) {
  const AnimatorState* current = currentState();
  if (!current) return;
  playback_.Advance(seconds * current->speed, fired);
  fade_.Advance(static_cast<float>(seconds));
  for (const AnimatorTransition& t : controller_->anyState) {
    // Without this skip, a condition that stays true would restart the state on every step.
    if (t.target == state_ && !t.canTransitionToSelf) continue;
    if (!Holds(t)) continue;
    Take(t);
    // A zero-length step fires the new clip's events at 0 without moving its time.
    playback_.Advance(0, fired);
    return;
  }
  for (const AnimatorTransition& t : current->transitions) {
    if (!Holds(t)) continue;
    Take(t);
    playback_.Advance(0, fired);
    return;
  }
}

bool AnimatorStateMachine::Holds(const AnimatorTransition& t) const {
  // An unset exit time skips this test, and with no conditions either the transition holds at
  // once.
  if (t.exitTime && playback_.normalizedTime() + kExitTolerance < *t.exitTime) return false;
  for (const AnimatorCondition& c : t.conditions) {
    float v = values_[static_cast<size_t>(c.index)];
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If:
      case ConditionMode::Trigger:
        ok = v != 0;
        break;
      case ConditionMode::IfNot:
        ok = v == 0;
        break;
      case ConditionMode::Equals:
        ok = v == c.threshold;
        break;
      case ConditionMode::NotEquals:
        ok = v != c.threshold;
        break;
      case ConditionMode::Greater:
        ok = v > c.threshold;
        break;
      case ConditionMode::Less:
        ok = v < c.threshold;
        break;
    }
    if (!ok) return false;
  }
  return true;
}

void AnimatorStateMachine::Take(const AnimatorTransition& t) {
  // Only a taken transition clears its triggers; one that fails another condition leaves them set
  // for later steps.
  for (const AnimatorCondition& c : t.conditions)
    if (c.mode == ConditionMode::Trigger) values_[static_cast<size_t>(c.index)] = 0;
  Play(t.target, t.duration);
}

void AnimatorStateMachine::Evaluate(const RigShape& rig, Pose& out) {
  rig_ = rig;
  const AnimatorState* current = currentState();
  if (!current) {
    out.Clear();
    return;
  }
  Pose target;
  target.Clear();
  current->resolvedClip->Sample(playback_.clipTime(), rig, target);
  fade_.Compose(target, out);
}

}  // namespace tps
