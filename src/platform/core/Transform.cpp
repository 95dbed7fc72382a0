/*
 * Derives world position, rotation and matrix from the stored local values by walking up the
 * parent chain, and converts world values back to local ones when they are set. No world value is
 * stored, so a change to a parent shows in the next read. Positions pass through the full
 * matrices, scale included; rotations are combined as quaternions, without scale.
 */
#include "platform/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>
#include <cmath>

#include "platform/core/GameObject.h"

namespace tps {
namespace {

// A point is scaled first, then turned, then moved: with scale 2, no rotation and position (5, 0,
// 0), the point (1, 0, 0) lands at (7, 0, 0).
glm::mat4 LocalMatrix(const Transform& t) {
  glm::mat4 m = glm::translate(glm::mat4(1.f), t.localPosition);
  m *= glm::mat4_cast(t.localRotation);
  return glm::scale(m, t.localScale);
}

}  // namespace

glm::mat4 Transform::LocalToWorld() const {
  GameObject* parent = owner_.parent();
  glm::mat4 local = LocalMatrix(*this);
  return parent ? parent->transform.LocalToWorld() * local : local;
}

glm::vec3 Transform::Position() const {
  GameObject* parent = owner_.parent();
  return parent ? parent->transform.TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(const glm::vec3& world) {
  GameObject* parent = owner_.parent();
  localPosition = parent ? parent->transform.InverseTransformPoint(world) : world;
}

glm::quat Transform::Rotation() const {
  GameObject* parent = owner_.parent();
  return parent ? parent->transform.Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(const glm::quat& world) {
  GameObject* parent = owner_.parent();
  // Solves parent * local = world for local; quaternion products do not commute, so the inverse
  // must stand on the left.
  localRotation = parent ? glm::inverse(parent->transform.Rotation()) * world : world;
}

glm::vec3 Transform::EulerAngles() const { return glm::vec3(ToEulerDegrees(Rotation())); }

// atan2 in double throughout: asin loses digits at a quarter turn about y, the commonest turn in a
// Y-up game.
glm::dvec3 Transform::ToEulerDegrees(const glm::quat& rotation) {
  glm::dmat3 m = glm::mat3_cast(glm::dquat(rotation));  // m[column][row]
  // This is |cos y|, never negative, which keeps y between -90 and 90: a yaw of 120 comes out as y
  // 60 with x and z each half a turn.
  double cosY = std::sqrt(m[0][0] * m[0][0] + m[0][1] * m[0][1]);
  double x, y = std::atan2(-m[0][2], cosY), z;
  if (cosY > 1e-5) {
    x = std::atan2(m[1][2], m[2][2]);
    z = std::atan2(m[0][1], m[0][0]);
  } else {  // gimbal lock: only x and z together are known, so z takes none of it
    x = std::atan2(-m[2][1], m[1][1]);
    z = 0;
  }
  return glm::degrees(glm::dvec3(x, y, z));
}
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(glm::quat(glm::radians(degrees))); }

// Forward is +Z, as in the scene files and the camera rig.
glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0.f, 0.f, 1.f); }
float Transform::Heading() const {
  const glm::vec3 ahead = Forward();
  return glm::degrees(std::atan2(ahead.x, ahead.z));
}
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1.f, 0.f, 0.f); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0.f, 1.f, 0.f); }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
  glm::vec3 direction = target - Position();
  // A target at the object's own position gives no direction to normalize, so the rotation is left
  // alone.
  if (glm::length(direction) < 1e-6f) return;
  SetRotation(glm::quatLookAtLH(glm::normalize(direction), up));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
  return glm::vec3(LocalToWorld() * glm::vec4(local, 1.f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
  return glm::vec3(glm::inverse(LocalToWorld()) * glm::vec4(world, 1.f));
}

}  // namespace tps
