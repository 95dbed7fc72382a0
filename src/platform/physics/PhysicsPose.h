#pragma once
// Poses and conversions between glm and Bullet. Internal to the physics folder.
#include <btBulletDynamicsCommon.h>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace tps {

class GameObject;

/// A world position, rotation and (lossy) scale.
struct PhysicsPose {
  glm::vec3 position{0.f};
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
  glm::vec3 scale{1.f};
  friend bool operator==(const PhysicsPose&, const PhysicsPose&) = default;

  /// The object's world pose through its parents, composed the way Transform composes it.
  static PhysicsPose Of(const GameObject& object);
  /// Only the scale part of Of: far cheaper where the position and rotation are not needed.
  static glm::vec3 ScaleOf(const GameObject& object);
  /// The pose of a shape `center` away from the object's origin (in its scaled local space).
  static PhysicsPose WithCenter(const PhysicsPose& object, const glm::vec3& center);
  /// `pose` seen from `frame` (scale is kept).
  static PhysicsPose Relative(const PhysicsPose& frame, const PhysicsPose& pose);
};

/// The local transforms a world pose is made of, object first, then each parent.
class PhysicsPoseChain {
 public:
  /// Whether `object` and its parents are the same objects with the same local transforms.
  bool Holds(const GameObject& object) const;
  void Take(const GameObject& object);
  void Clear() { links_.clear(); }

 private:
  struct Link {
    const GameObject* object;
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
  };
  std::vector<Link> links_;
};

inline btVector3 ToBt(const glm::vec3& v) {
  return btVector3(v.x, v.y, v.z);
}
inline glm::vec3 ToGlm(const btVector3& v) {
  return glm::vec3(v.x(), v.y(), v.z());
}
inline btQuaternion ToBt(const glm::quat& q) {
  return btQuaternion(q.x, q.y, q.z, q.w);
}
inline glm::quat ToGlm(const btQuaternion& q) {
  return glm::quat(q.w(), q.x(), q.y(), q.z());
}
inline btTransform ToBt(const PhysicsPose& pose) {
  return btTransform(ToBt(pose.rotation), ToBt(pose.position));
}

}  // namespace tps
