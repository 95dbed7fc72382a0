/*
 * Composes world poses from local transforms by walking from an object up to its root, and
 * converts poses between frames. PhysicsPoseChain keeps a copy of the local transforms such a walk
 * reads: after Take, Holds tells whether a fresh walk would read the same values, so a caller can
 * keep a pose it already has.
 */
#include "platform/physics/PhysicsPose.h"

#include <cstring>

#include "platform/core/GameObject.h"

namespace tps {

PhysicsPose PhysicsPose::Of(const GameObject& object) {
  const Transform& own = object.transform;
  PhysicsPose pose{own.localPosition, own.localRotation, own.localScale};
  for (const GameObject* parent = object.parent(); parent; parent = parent->parent()) {
    const Transform& t = parent->transform;
    // Scale, then rotate, then move: a child at x = 1 under an unrotated parent at x = 10 with
    // scale 2 lands at 12. Another order would shear or misplace children.
    pose.position = t.localPosition + t.localRotation * (t.localScale * pose.position);
    pose.rotation = t.localRotation * pose.rotation;
    pose.scale = t.localScale * pose.scale;
  }
  return pose;
}

glm::vec3 PhysicsPose::ScaleOf(const GameObject& object) {
  glm::vec3 scale = object.transform.localScale;
  for (const GameObject* parent = object.parent(); parent; parent = parent->parent())
    scale = parent->transform.localScale * scale;
  return scale;
}

PhysicsPose PhysicsPose::WithCenter(const PhysicsPose& object, const glm::vec3& center) {
  PhysicsPose pose = object;
  if (center != glm::vec3(0.f)) pose.position += object.rotation * (object.scale * center);
  return pose;
}

namespace {

// Bit for bit, which the compiler does in a few wide compares instead of a branch a float. Stricter
// than == only for -0 against 0 (which places the collider again, harmlessly) and NaN.
template <class T>
bool SameBits(const T& a, const T& b) {
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

bool PhysicsPoseChain::Holds(const GameObject& object) const {
  size_t i = 0;
  for (const GameObject* o = &object; o; o = o->parent(), ++i) {
    if (i == links_.size()) return false;
    const Link& link = links_[i];
    const Transform& t = o->transform;
    if (link.object != o || !SameBits(link.position, t.localPosition) ||
        !SameBits(link.rotation, t.localRotation) || !SameBits(link.scale, t.localScale))
      return false;
  }
  // Links left over mean the object now has fewer parents than when Take ran, so the recorded
  // chain no longer fits.
  return i == links_.size() && i > 0;
}

void PhysicsPoseChain::Take(const GameObject& object) {
  links_.clear();
  for (const GameObject* o = &object; o; o = o->parent())
    links_.push_back({o, o->transform.localPosition, o->transform.localRotation, o->transform.localScale});
}

PhysicsPose PhysicsPose::Relative(const PhysicsPose& frame, const PhysicsPose& pose) {
  // The inverse undoes the frame's rotation for both the offset and the orientation; the frame's
  // scale plays no part.
  glm::quat inverse = glm::inverse(frame.rotation);
  return PhysicsPose{inverse * (pose.position - frame.position), inverse * pose.rotation, pose.scale};
}

}  // namespace tps
