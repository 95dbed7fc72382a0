#include "platform/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/GameObject.h"

namespace tps {
namespace {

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
  localRotation = parent ? glm::inverse(parent->transform.Rotation()) * world : world;
}

glm::vec3 Transform::EulerAngles() const { return glm::degrees(glm::eulerAngles(Rotation())); }
void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(glm::quat(glm::radians(degrees))); }

// Forward is +Z, as in the scene files and the camera rig.
glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0.f, 0.f, 1.f); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1.f, 0.f, 0.f); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0.f, 1.f, 0.f); }

void Transform::LookAt(const glm::vec3& target, const glm::vec3& up) {
  glm::vec3 direction = target - Position();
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
