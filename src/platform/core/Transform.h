#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace tps {

class GameObject;

/// Position, rotation and scale of a game object, local to its parent; world values are derived.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(owner) {}

  glm::vec3 localPosition{0.f};
  glm::quat localRotation{1.f, 0.f, 0.f, 0.f};
  glm::vec3 localScale{1.f};

  /// The local-to-world matrix through every parent.
  glm::mat4 LocalToWorld() const;
  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& world);
  /// Rotation as Euler angles in degrees (x pitch, y yaw, z roll).
  glm::vec3 EulerAngles() const;
  /// Euler degrees (x, then y, then z about the fixed axes, as glm::quat(radians) builds them), exact at
  /// a quarter turn about y.
  static glm::dvec3 ToEulerDegrees(const glm::quat& rotation);
  void SetEulerAngles(const glm::vec3& degrees);
  glm::vec3 Forward() const;
  /// The heading of the forward axis about the world's up, in degrees (0 along +z, 90 along +x), over
  /// the whole turn: the Euler y above stays within a quarter turn either side and reads 120 as 60.
  float Heading() const;
  glm::vec3 Right() const;
  glm::vec3 Up() const;
  /// Turns the object so its forward axis points at `target`.
  void LookAt(const glm::vec3& target, const glm::vec3& up = {0.f, 1.f, 0.f});
  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;

  GameObject& gameObject() const { return owner_; }

 private:
  GameObject& owner_;
};

}  // namespace tps
