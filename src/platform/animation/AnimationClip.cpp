/*
 * Checks an animation clip, resolves its names into numbers, and then turns a clip time into a
 * pose. Prepare looks up the pose kind, the parameter values and the target channel, and Sample
 * works from those stored results. Changing the pose, params or bone fields afterwards therefore
 * has no effect on Sample until Prepare runs again.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "platform/scene/SceneNames.h"

namespace tps {
namespace {

std::string Shown(float seconds) {
  return Value(seconds).ToString();
}

std::vector<std::string> ChannelNames() {
  std::vector<std::string> names;
  for (int i = 0; i < kPoseChannelCount; ++i)
    names.emplace_back(Pose::ChannelName(static_cast<PoseChannel>(i)));
  return names;
}

std::string ParameterNames(const PoseKind& kind) {
  if (kind.parameters.empty()) return "it takes none";
  std::string names = "it takes";
  for (size_t i = 0; i < kind.parameters.size(); ++i)
    names += std::string(i == 0 ? " " : ", ") + kind.parameters[i].name;
  return names;
}

}  // namespace

bool AnimationClip::Prepare(std::vector<std::string>& errors) {
  size_t before = errors.size();
  // Cleared first, so a clip that was accepted before and now fails no longer counts as prepared.
  kind_ = nullptr;
  if (!std::isfinite(length) || length <= 0)
    errors.push_back("/length: " + Shown(length) + " is not a length (write seconds above 0)");
  const PoseKind* kind = ProceduralPoses::Find(pose);
  if (!kind) {
    errors.push_back("/pose: unknown pose \"" + pose + "\"" + DidYouMean(pose, ProceduralPoses::Ids()) +
                     " (the poses are listed in docs/animation.md)");
  } else {
    static_assert(kMaxPoseParameters >= 12, "the glide pose has twelve parameters");
    assert(kind->parameters.size() <= kMaxPoseParameters && "a pose kind declares too many parameters");
    // Defaults go in before the overrides, so a parameter missing from params keeps its default.
    // When a key is repeated, the last finite value wins.
    for (size_t i = 0; i < kind->parameters.size(); ++i) values_[i] = kind->parameters[i].defaultValue;
    std::vector<std::string> known;
    for (const PoseParameter& p : kind->parameters) known.emplace_back(p.name);
    for (const auto& [key, value] : params) {
      int index = kind->ParameterIndex(key);
      if (index < 0)
        errors.push_back("/params/" + key + ": pose \"" + pose + "\" has no parameter \"" + key + "\"" +
                         DidYouMean(key, known) + " (" + ParameterNames(*kind) + ")");
      else if (!std::isfinite(value))
        errors.push_back("/params/" + key + ": not a number");
      else
        values_[static_cast<size_t>(index)] = value;
    }
  }
  if (!Pose::FindChannel(bone, target_))
    errors.push_back("/bone: no bone \"" + bone + "\"" + DidYouMean(bone, ChannelNames()) +
                     " (write Root or one of the bone names in docs/animation.md)");
  // The index in each message is the position as written, because sorting waits until all checks
  // have passed.
  for (size_t i = 0; i < events.size(); ++i) {
    const AnimationEvent& e = events[i];
    std::string at = "/events/" + std::to_string(i);
    if (!std::isfinite(e.time) || e.time < 0 || (std::isfinite(length) && e.time > length))
      errors.push_back(at + "/time: " + Shown(e.time) + " is outside the clip (write 0 to " + Shown(length) +
                       ")");
    if (e.operation.empty()) errors.push_back(at + "/operation: empty (write the operation to call)");
    if (!e.argument.IsNone() && !e.argument.Is<int>() && !e.argument.Is<float>() &&
        !e.argument.Is<std::string>())
      errors.push_back(at + "/argument: " + e.argument.ToString() + " (write an int, a float or a string)");
  }
  // Only errors added by this call count, so the caller may pass a list that already holds some.
  if (errors.size() != before) return false;
  // Event times are known to be finite here; a NaN would break the ordering the sort relies on.
  std::stable_sort(events.begin(), events.end(),
                   [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
  kind_ = kind;
  return true;
}

void AnimationClip::Sample(float clipTime, const RigShape& rig, Pose& out) const {
  assert(kind_ && "sample a clip only after Prepare has accepted it");
  PoseInput in;
  in.time = clipTime;
  in.length = length;
  // Prepare requires a length above 0, so the division is defined. With length 2, time 0.5 gives
  // phase 0.25 and time 3 is held at 1, while in.time stays unclamped.
  in.phase = std::clamp(clipTime / length, 0.f, 1.f);
  in.params = values_.data();
  in.hipHeight = rig.hipHeight;
  in.prop = rig.prop;
  in.target = target_;
  kind_->evaluate(in, out);
}

}  // namespace tps
