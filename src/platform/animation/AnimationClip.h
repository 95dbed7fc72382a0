#pragma once
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/AnimationEvent.h"
#include "platform/animation/Pose.h"
#include "platform/animation/ProceduralPoses.h"

namespace tps {

/// A clip: its length, whether it loops, the events it calls and the procedural pose it plays. Clips are
/// made in code or read from `animation/clips/NAME.json`; Prepare checks one before it is used.
class AnimationClip {
 public:
  std::string name;
  float length = 1;  // seconds
  bool loop = false;
  std::string pose = "none";  // a ProceduralPoses id
  /// Pose parameters by name; those left out keep the pose's defaults.
  std::vector<std::pair<std::string, float>> params;
  /// The bone the "offset" pose moves: a channel name, "Root" (the animated object) by default.
  std::string bone = "Root";
  std::vector<AnimationEvent> events;

  /// Checks the clip and readies it for playing: events in time order (ties keep their order),
  /// parameters resolved. Problems are added to `errors` as "/pointer: what (fix)"; false when any.
  bool Prepare(std::vector<std::string>& errors);
  bool prepared() const { return kind_ != nullptr; }

  /// The pose at `clipTime` seconds (0..length) into the clip, for a rig of that shape.
  void Sample(float clipTime, const RigShape& rig, Pose& out) const;

 private:
  const PoseKind* kind_ = nullptr;
  std::array<float, kMaxPoseParameters> values_{};
  PoseChannel target_ = PoseChannel::Root;
};

}  // namespace tps
