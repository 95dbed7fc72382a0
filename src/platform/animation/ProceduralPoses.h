#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/Pose.h"

namespace tps {

/// What poses need to know of the rig they move.
struct RigShape {
  float hipHeight = 0.9f;  // rest height of the hips above the animated object
  /// A prop (no body bones): its WeaponSocket channel is the object itself, not a socket in a hand.
  bool prop = false;
};

/// What a pose function gets: where the clip is, its parameters and the rig's shape.
struct PoseInput {
  float time = 0;                 // seconds into the clip
  float length = 1;               // the clip's length
  float phase = 0;                // time / length, 0..1
  const float* params = nullptr;  // one value per parameter of the pose kind, in its order
  float hipHeight = 0.9f;
  bool prop = false;
  PoseChannel target = PoseChannel::Root;  // the bone the offset pose moves
};

using PoseFunction = void (*)(const PoseInput& in, Pose& out);

struct PoseParameter {
  const char* name;
  float defaultValue;
};

/// A procedural pose by its id ("run", "dance3"...): the function that sets the bones over the clip's
/// time, and its named parameters with their defaults.
struct PoseKind {
  const char* name;
  PoseFunction evaluate;
  std::vector<PoseParameter> parameters;
  /// The parameter's position, -1 when the kind has none of that name.
  int ParameterIndex(std::string_view parameterName) const;
};

inline constexpr int kMaxPoseParameters = 16;

/// The pose kinds clips can name.
class ProceduralPoses {
 public:
  /// The kind with that id, or null.
  static const PoseKind* Find(std::string_view id);
  /// Every id, in a fixed order (for messages and the docs).
  static std::vector<std::string> Ids();
};

}  // namespace tps
