/*
 * Plays clips from a list by name, one at a time, with an optional blend from the pose on show.
 * Both Play overloads and CrossFade go through Start, which sets up the playback and the fade;
 * Advance then moves both by the scaled frame time, samples the clip and applies the composed
 * pose. The clip field doubles as the default for Play() and the record of what was last started.
 */
#include "platform/animation/LegacyAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/AnimationLibrary.h"
#include "platform/core/GameObject.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {

TPS_REFLECT(LegacyAnimation, AnimationPlayer) {
  type.Field("clips", &LegacyAnimation::clips);
  type.Field("clip", &LegacyAnimation::clip);
  type.Field("playAutomatically", &LegacyAnimation::playAutomatically);
  type.Field("wrapMode", &LegacyAnimation::wrapMode);
  type.Property("isPlaying", &LegacyAnimation::isPlaying);
  type.Property("time", &LegacyAnimation::time);
  // Play is overloaded, so the casts pick which member function each registration takes.
  type.Operation("Play", static_cast<bool (LegacyAnimation::*)(std::string_view)>(&LegacyAnimation::Play));
  type.Operation("Play", static_cast<bool (LegacyAnimation::*)()>(&LegacyAnimation::Play));
  type.Operation("CrossFade", &LegacyAnimation::CrossFade);
  type.Operation("Stop", &LegacyAnimation::Stop);
  type.Operation("IsPlaying", &LegacyAnimation::IsPlaying);
}

bool LegacyAnimation::Play() {
  return !clip.empty() && Start(clip, 0);
}

bool LegacyAnimation::Play(std::string_view clipName) {
  return Start(clipName, 0);
}

bool LegacyAnimation::CrossFade(std::string_view clipName, float seconds) {
  return Start(clipName, std::isfinite(seconds) ? seconds : 0.f);
}

bool LegacyAnimation::Start(std::string_view clipName, float fade) {
  if (std::find(clips.begin(), clips.end(), clipName) == clips.end()) {
    if (FirstTime("play:" + std::string(clipName)))
      Log::Warning("animation: " + gameObject().Path() + " cannot play \"" + std::string(clipName) +
                   "\": it is not in its list of clips (add it to clips)");
    return false;
  }
  std::shared_ptr<const AnimationClip> found = AnimationLibrary::FindClip(clipName);
  // Both failure returns come before any state changes, so a clip already playing carries on.
  if (!found) return false;
  if (fade > 0 && playing_) {
    // The old clip is sampled before playback_ is given the new one. Composing it with a fade
    // still under way captures the mix on show: interrupted halfway from A to B, the new blend
    // starts from that half mix.
    Pose current;
    playback_.clip()->Sample(playback_.clipTime(), Shape(), current);
    Pose showing;
    fade_.Compose(current, showing);
    fade_.Begin(showing, fade);
  } else {
    fade_.Cancel();
  }
  // Worked out before found is moved from on the next line.
  bool loop = wrapMode == WrapMode::Loop || (wrapMode == WrapMode::Default && found->loop);
  playback_.Start(std::move(found), loop);
  // Play() passes a view of clip itself, so the name is copied to a new string before clip is
  // overwritten.
  clip = std::string(clipName);
  playing_ = true;
  return true;
}

void LegacyAnimation::Stop() {
  playing_ = false;
  playback_.Stop();
  fade_.Cancel();
}

bool LegacyAnimation::IsPlaying(std::string_view clipName) const {
  return playing_ && clip == clipName;
}

void LegacyAnimation::Advance(std::vector<FiredEvent>& fired) {
  if (!playing_) return;
  double seconds = Time::deltaTime();
  // With no scaled time passing, no pose is applied and no events are gathered.
  if (seconds <= 0) return;
  playback_.Advance(seconds, fired);
  fade_.Advance(static_cast<float>(seconds));
  Pose target;
  playback_.clip()->Sample(playback_.clipTime(), Shape(), target);
  Pose pose;
  fade_.Compose(target, pose);
  ApplyPose(pose);
  // Tested after the pose is applied, so a clip played once still shows its last frame.
  if (playback_.finished()) playing_ = false;
}

void LegacyAnimation::OnEnable() {
  AnimationPlayer::OnEnable();
  if (playAutomatically) Play();
}

void LegacyAnimation::OnDisable() {
  Stop();
  AnimationPlayer::OnDisable();
}

}  // namespace tps
