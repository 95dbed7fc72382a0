/*
 * Holds the operations over a pose's bones and its mask of set channels: resetting, blending two
 * poses, and mapping channels to bone names and back.
 */
#include "platform/animation/Pose.h"

#include <glm/gtc/quaternion.hpp>

namespace tps {
namespace {

// Indexed by channel value, so the order must follow PoseChannel.
constexpr std::array<std::string_view, kPoseChannelCount> kNames = {
    "Root",     "Hips", "Spine", "Head", "ArmL",  "ForearmL",    "ArmR",
    "ForearmR", "LegL", "ShinL", "LegR", "ShinR", "WeaponSocket"};

}  // namespace

void Pose::Clear() {
  bones_.fill(BonePose{});
  written_ = 0;
}

void Pose::Blend(const Pose& from, const Pose& to, float weight, Pose& out) {
  out.written_ = from.written_ | to.written_;
  for (int i = 0; i < kPoseChannelCount; ++i) {
    const BonePose& a = from.bones_[i];
    const BonePose& b = to.bones_[i];
    BonePose& o = out.bones_[i];
    // Every channel is mixed, set or not; an unset one at rest supplies identity values, which
    // eases the bone to or from rest.
    o.rotation = glm::slerp(a.rotation, b.rotation, weight);
    o.position = a.position + (b.position - a.position) * weight;
    o.scale = a.scale + (b.scale - a.scale) * weight;
  }
}

std::string_view Pose::ChannelName(PoseChannel channel) {
  return kNames[static_cast<int>(channel)];
}

bool Pose::FindChannel(std::string_view name, PoseChannel& out) {
  for (int i = 0; i < kPoseChannelCount; ++i) {
    // Names must match exactly, and out stays untouched on failure.
    if (kNames[i] != name) continue;
    out = static_cast<PoseChannel>(i);
    return true;
  }
  return false;
}

}  // namespace tps
