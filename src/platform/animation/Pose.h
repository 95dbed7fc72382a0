#pragma once
#include <array>
#include <cstdint>
#include <string_view>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace tps {

/// The parts a procedural pose moves: the animated object itself (Root) and the conventional bones found
/// by name under it.
enum class PoseChannel : uint8_t {
  Root,
  Hips,
  Spine,
  Head,
  ArmL,
  ForearmL,
  ArmR,
  ForearmR,
  LegL,
  ShinL,
  LegR,
  ShinR,
  WeaponSocket,
};
inline constexpr int kPoseChannelCount = 13;

/// A bone's change from its rest transform: rotation after the rest rotation, position added to the rest
/// position (in the parent's space), scale multiplied.
struct BonePose {
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
  glm::vec3 position{0.f};
  glm::vec3 scale{1.f};
};

/// One pose of a whole rig: a bone pose per channel and which channels the pose sets. Channels it does
/// not set are left to whoever else moves those objects.
class Pose {
 public:
  /// Every channel at rest and none set.
  void Clear();
  /// The channel's bone pose, marked as set.
  BonePose& Set(PoseChannel channel) {
    written_ |= Bit(channel);
    return bones_[static_cast<int>(channel)];
  }
  const BonePose& Get(PoseChannel channel) const { return bones_[static_cast<int>(channel)]; }
  bool IsSet(PoseChannel channel) const { return (written_ & Bit(channel)) != 0; }
  uint32_t setMask() const { return written_; }

  /// `from` towards `to` by `weight` (0: from, 1: to). A channel set by either is set in `out`; where one
  /// side leaves it unset, that side counts as rest, so a bone eases back to rest.
  static void Blend(const Pose& from, const Pose& to, float weight, Pose& out);

  /// The conventional bone name of a channel ("Hips", "ArmL"...); "Root" for the object itself.
  static std::string_view ChannelName(PoseChannel channel);
  /// The channel with that name; false when there is none.
  static bool FindChannel(std::string_view name, PoseChannel& out);

 private:
  static uint32_t Bit(PoseChannel channel) { return 1u << static_cast<int>(channel); }

  std::array<BonePose, kPoseChannelCount> bones_{};
  uint32_t written_ = 0;
};

}  // namespace tps
