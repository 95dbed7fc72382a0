#pragma once
#include <array>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/animation/Pose.h"
#include "platform/animation/ProceduralPoses.h"
#include "platform/core/GameObject.h"

namespace tps {

/// The objects a pose moves: the animated object (Root) and the conventional bones under it, found by
/// name (depth first, first match), with the rest transforms they had when bound. Poses are written as
/// rest times pose, so the bones' own placement in the model stays the animator's starting point.
///
/// On an object without any body bone (a prop such as a weapon model) the WeaponSocket channel drives the
/// object itself, so weapon clips (recoil, reload) move the prop.
class BoneRig {
 public:
  /// Finds the bones under `root` and keeps their current transforms as rest.
  void Bind(GameObject& root);
  /// Puts the bones poses have moved back to rest and forgets them all.
  void Unbind();
  bool bound() const { return bound_; }
  /// Bones found, the Root included.
  int boneCount() const;
  /// The hips' rest height above their parent's origin (0.9 when there are no hips), and whether the rig
  /// is a prop.
  const RigShape& shape() const { return shape_; }
  GameObject* Bone(PoseChannel channel) const { return bones_[static_cast<int>(channel)].Get(); }

  /// Writes the channels `pose` sets on their bones; channels without a bone are skipped.
  void Apply(const Pose& pose);
  /// Puts the bones poses have moved back to their rest transforms; the others (the Root of a character
  /// the game moves) are left alone.
  void RestoreRest();

 private:
  struct Rest {
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
    glm::vec3 position{0.f};
    glm::vec3 scale{1.f};
  };

  std::array<GameObjectRef, kPoseChannelCount> bones_{};
  std::array<Rest, kPoseChannelCount> rest_{};
  RigShape shape_;
  bool bound_ = false;
  uint32_t moved_ = 0;  // channels Apply has written
};

}  // namespace tps
