#pragma once
#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

/// Plays one state of an animator for a set time and reports when it starts and ends: dances, emotes and
/// other one-off actions. Play (bound to a button, or called by code) crosses to `animationState`; after
/// `duration` scaled seconds it crosses back to `returnState` (the controller's default when empty). The
/// action also ends early when the animator leaves the state on its own (a cancel trigger). Start and
/// end are reported by operation name on this object (`startEvent`, `endEvent`) and through onStart/onEnd.
/// Play while playing reports `cancelEvent` (when set: the input pressed again asks to stop). A game
/// rule may refuse a start through `canPlay` (not airborne, not reloading...).
class GenericAnimationAction : public Behaviour {
  TPS_TYPE(GenericAnimationAction)
 public:
  /// None: the first Animator on this object or under it.
  Ref<Animator> animator;
  std::string animationState;
  float duration = 1;
  /// Seconds of blending into the state and out of it.
  float crossFade = 0.1f;
  std::string startEvent;
  std::string endEvent;
  std::string returnState;
  /// Reported when Play is asked for while playing; empty: that Play does nothing.
  std::string cancelEvent;

  std::function<void()> onStart;
  std::function<void()> onEnd;
  /// Asked before each start; a start it refuses does nothing.
  std::function<bool()> canPlay;

  /// Sets what the next Play plays; one playing goes on with its own state and length.
  void SetAnimation(std::string_view stateName, float seconds);
  /// Starts the action; while playing, reports `cancelEvent` instead. A state the animator lacks is
  /// reported and skipped.
  void Play();
  /// Ends the action now, reporting the end; the animator is left where it is.
  void Stop();
  bool isPlaying() const { return playing_; }
  /// Scaled seconds left; 0 when not playing.
  float remaining() const { return playing_ ? std::max(0.f, playingDuration_ - elapsed_) : 0.f; }
  /// The state playing, empty when not playing.
  const std::string& playingState() const { return playingState_; }

  void Update() override;
  /// An action switched off ends without a report.
  void OnDisable() override {
    playing_ = false;
    playingState_.clear();
  }

 private:
  Animator* Target();
  void Finish();
  void Report(const std::string& operation, const std::function<void()>& callback, const char* what);

  bool playing_ = false;
  float elapsed_ = 0;
  std::string playingState_;
  float playingDuration_ = 0;
};

}  // namespace tps
