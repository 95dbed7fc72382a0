/*
 * Binding captures each bone's rest transform, applying a pose writes offsets from that rest, and
 * unbinding writes the rest back. The bone, rest and moved-bit tables share the channel number as
 * index, so they must stay in step. Poses do nothing until a bind has filled the bones.
 */
#include "platform/animation/BoneRig.h"

#include <algorithm>

namespace tps {
void BoneRig::Bind(GameObject& root) {
  // Restoring the old bones first keeps a rebind in mid-pose from recording posed transforms as
  // rest.
  Unbind();
  bones_[static_cast<int>(PoseChannel::Root)] = &root;
  bool anyBodyBone = false;
  for (int i = 1; i < kPoseChannelCount; ++i) {
    auto channel = static_cast<PoseChannel>(i);
    GameObject* bone = root.FindDescendant(Pose::ChannelName(channel));
    // The part-built humanoid's "Body" carries its legs, arms and head: it is the hips.
    if (!bone && channel == PoseChannel::Hips) bone = root.FindDescendant("Body");
    bones_[i] = bone;
    if (bone && channel != PoseChannel::WeaponSocket) anyBodyBone = true;
  }
  // An object with its own socket keeps it and is not a prop. For a prop, Root and WeaponSocket
  // share one object and one rest, so if a pose sets both, the later channel's write wins.
  if (!anyBodyBone && !bones_[static_cast<int>(PoseChannel::WeaponSocket)]) {
    bones_[static_cast<int>(PoseChannel::WeaponSocket)] = &root;
    shape_.prop = true;
  }
  for (int i = 0; i < kPoseChannelCount; ++i) {
    if (GameObject* bone = bones_[i].Get())
      rest_[i] =
          Rest{bone->transform.localRotation, bone->transform.localPosition, bone->transform.localScale};
  }
  if (GameObject* hips = Bone(PoseChannel::Hips))
    shape_.hipHeight = std::max(hips->transform.localPosition.y, 0.f);
  bound_ = true;
}

void BoneRig::Unbind() {
  if (!bound_) return;
  // Must precede the clearing below, which drops the bones it writes to.
  RestoreRest();
  bones_.fill(GameObjectRef{});
  shape_ = RigShape{};
  bound_ = false;
}

int BoneRig::boneCount() const {
  int count = 0;
  for (int i = 0; i < kPoseChannelCount; ++i) {
    // The prop rule binds the object twice; it is one bone.
    if (i == static_cast<int>(PoseChannel::WeaponSocket) && bones_[i] == bones_[0]) continue;
    if (bones_[i].Get()) ++count;
  }
  return count;
}

void BoneRig::Apply(const Pose& pose) {
  for (int i = 0; i < kPoseChannelCount; ++i) {
    auto channel = static_cast<PoseChannel>(i);
    if (!pose.IsSet(channel)) continue;
    GameObject* bone = bones_[i].Get();
    if (!bone) continue;
    moved_ |= 1u << i;
    const BonePose& p = pose.Get(channel);
    const Rest& r = rest_[i];
    Transform& t = bone->transform;
    // Computed from rest, not the current transform, so repeated calls don't accumulate: rest y
    // 0.9 with offset -0.06 gives 0.84 every time.
    t.localRotation = r.rotation * p.rotation;
    t.localPosition = r.position + p.position;
    t.localScale = r.scale * p.scale;
  }
}

void BoneRig::RestoreRest() {
  for (int i = 0; i < kPoseChannelCount; ++i) {
    GameObject* bone = bones_[i].Get();
    if (!bone || !(moved_ & (1u << i))) continue;
    bone->transform.localRotation = rest_[i].rotation;
    bone->transform.localPosition = rest_[i].position;
    bone->transform.localScale = rest_[i].scale;
  }
  moved_ = 0;
}

}  // namespace tps
