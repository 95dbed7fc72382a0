#include "platform/physics/PhysicsPose.h"

#include "platform/core/GameObject.h"

namespace tps {

PhysicsPose PhysicsPose::Of(const GameObject& object) {
  const Transform& own = object.transform;
  PhysicsPose pose{own.localPosition, own.localRotation, own.localScale};
  for (const GameObject* parent = object.parent(); parent; parent = parent->parent()) {
    const Transform& t = parent->transform;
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

PhysicsPose PhysicsPose::Relative(const PhysicsPose& frame, const PhysicsPose& pose) {
  glm::quat inverse = glm::inverse(frame.rotation);
  return PhysicsPose{inverse * (pose.position - frame.position), inverse * pose.rotation, pose.scale};
}

}  // namespace tps
