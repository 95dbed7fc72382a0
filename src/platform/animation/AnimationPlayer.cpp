/*
 * Ties an animation player's life to the animation system and its poses to a bone rig. Enabling
 * tracks the player, while disabling or destroying it untracks it. Bones are bound lazily, when a
 * pose or the rig's shape is first needed.
 */
#include "platform/animation/AnimationPlayer.h"

#include <algorithm>

#include "platform/animation/AnimationSystem.h"
#include "platform/core/GameObject.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT_ABSTRACT(AnimationPlayer, Component) {
  type.Field("eventReceiver", &AnimationPlayer::eventReceiver);
  type.Operation("Rebind", &AnimationPlayer::Rebind);
}

// Untracking a player that has already left the list does nothing, so this may follow OnDisable.
AnimationPlayer::~AnimationPlayer() {
  AnimationSystem::Untrack(*this);
}

void AnimationPlayer::Rebind() {
  rig_.Unbind();
  rig_.Bind(gameObject());
}

void AnimationPlayer::WarnNoReceiver(const FiredEvent& fired) {
  // The key holds only the operation name, so a second clip firing the same unheard operation on
  // this player stays silent.
  if (!FirstTime("event:" + fired.event.operation)) return;
  int count = fired.event.argument.IsNone() ? 0 : 1;
  Log::Error("animation: event \"" + fired.event.operation + "\" of clip \"" + fired.clip + "\" on " +
             gameObject().Path() + " has no receiver (no component of the object has an operation " +
             fired.event.operation + " taking " + std::to_string(count) +
             (count == 1 ? " argument" : " arguments") + ")");
}

void AnimationPlayer::OnEnable() {
  AnimationSystem::Track(*this);
}

void AnimationPlayer::OnDisable() {
  AnimationSystem::Untrack(*this);
}

void AnimationPlayer::EnsureBound() {
  if (!rig_.bound()) rig_.Bind(gameObject());
}

void AnimationPlayer::ApplyPose(const Pose& pose) {
  EnsureBound();
  rig_.Apply(pose);
}

const RigShape& AnimationPlayer::Shape() {
  EnsureBound();
  return rig_.shape();
}

// Keys last as long as the player and share one list, so callers prefix them to keep different
// kinds of problem apart.
bool AnimationPlayer::FirstTime(std::string_view key) {
  if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return false;
  reported_.emplace_back(key);
  return true;
}

}  // namespace tps
