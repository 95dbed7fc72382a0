/*
 * Puts an animator into one named state for a set time, then sends it on to a return state,
 * telling the object when the action starts and ends. Play copies the state name and duration, and
 * Update measures against those copies, so edits to the fields reach only the next Play. Update
 * and Stop both end the action through Finish, which reports the end.
 */
#include "platform/animation/GenericAnimationAction.h"

#include <cmath>

#include "platform/animation/AnimationEventSender.h"
#include "platform/core/GameObject.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {

TPS_REFLECT(GenericAnimationAction, Behaviour) {
  type.Field("animator", &GenericAnimationAction::animator);
  type.Field("animationState", &GenericAnimationAction::animationState);
  type.Field("duration", &GenericAnimationAction::duration);
  type.Field("crossFade", &GenericAnimationAction::crossFade);
  type.Field("startEvent", &GenericAnimationAction::startEvent);
  type.Field("endEvent", &GenericAnimationAction::endEvent);
  type.Field("returnState", &GenericAnimationAction::returnState);
  type.Field("cancelEvent", &GenericAnimationAction::cancelEvent);
  type.Property("isPlaying", &GenericAnimationAction::isPlaying);
  type.Property("remaining", &GenericAnimationAction::remaining);
  type.Operation("SetAnimation", &GenericAnimationAction::SetAnimation);
  type.Operation("Play", &GenericAnimationAction::Play);
  type.Operation("Stop", &GenericAnimationAction::Stop);
}

Animator* GenericAnimationAction::Target() {
  if (Animator* a = animator.Get()) return a;
  return gameObject().GetComponentInChildren<Animator>(true);
}

void GenericAnimationAction::SetAnimation(std::string_view stateName, float seconds) {
  animationState = std::string(stateName);
  // NaN, infinite and negative lengths all become 0, which makes the first Update after Play end
  // the action.
  duration = std::isfinite(seconds) ? std::max(seconds, 0.f) : 0.f;
}

void GenericAnimationAction::Play() {
  if (playing_) {
    if (!cancelEvent.empty()) Report(cancelEvent, nullptr, "cancel");
    return;
  }
  if (canPlay && !canPlay()) return;
  Animator* target = Target();
  if (!target || !target->HasState(animationState)) {
    Log::Warning(
        "animation: the action on " + gameObject().Path() + " cannot play \"" + animationState + "\" (" +
        (target ? "its animator's controller has no such state" : "there is no animator on or under it") +
        ")");
    return;
  }
  target->CrossFade(animationState, crossFade);
  // The playing state is complete before the start is reported, because a start callback may call
  // Stop, which does nothing unless playing_ is set.
  playing_ = true;
  elapsed_ = 0;
  playingState_ = animationState;
  playingDuration_ = duration;
  Report(startEvent, onStart, "start");
}

void GenericAnimationAction::Stop() {
  if (playing_) Finish();
}

void GenericAnimationAction::Update() {
  if (!playing_) return;
  elapsed_ += Time::deltaTime();
  Animator* target = Target();
  // A missing animator counts as having left the state, so the action still ends; in both cases
  // the fade back is skipped.
  bool left = !target || target->currentState() != playingState_;
  // The margin absorbs rounding in the summed frame times: with a length of 1, a sum of 0.9999995
  // ends the action now rather than a frame later.
  if (!left && elapsed_ + 1e-6f < playingDuration_) return;
  if (!left) {
    const AnimatorController* c = target->stateMachine().controller();
    std::string back = returnState;
    if (back.empty() && c) back = c->states[static_cast<size_t>(c->defaultStateIndex())].name;
    target->CrossFade(back, crossFade);
  }
  Finish();
}

void GenericAnimationAction::Finish() {
  // Cleared before the report, so that a Play made from onEnd starts a new action instead of
  // reporting a cancel.
  playing_ = false;
  playingState_.clear();
  Report(endEvent, onEnd, "end");
}

void GenericAnimationAction::Report(const std::string& operation, const std::function<void()>& callback,
                                    const char* what) {
  // An empty name skips the send, and the callback below runs whether or not the send succeeded.
  if (!operation.empty() &&
      !AnimationEventSender::Send(gameObject(), operation, Value{},
                                  "the " + std::string(what) + " of the action on " + gameObject().Path()))
    Log::Error("animation: the action on " + gameObject().Path() + " reports its " + what + " to " +
               operation + ", but no component of the object has that operation without arguments");
  if (callback) callback();
}

}  // namespace tps
