/*
 * Keeps enabled cameras in RenderRegistry, picks the main one from there, and converts points
 * between world, viewport and screen. The screen functions only scale by ScreenSize and leave the
 * rest to the viewport ones, which use ViewMatrix and ProjectionMatrix. Matrices are rebuilt on
 * each call, so a moved camera or a resized window counts at once.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/GameObject.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/RenderRegistry.h"
#include "platform/window/Screen.h"

namespace tps {

TPS_REFLECT(Camera, Component) {
  type.Field("fieldOfView", &Camera::fieldOfView);
  type.Field("nearClip", &Camera::nearClip);
  type.Field("farClip", &Camera::farClip);
  type.Field("clearColor", &Camera::clearColor);
  type.Field("isMain", &Camera::isMain);
  type.Field("drawSky", &Camera::drawSky);
  type.Field("skyTop", &Camera::skyTop);
  type.Field("skyHorizon", &Camera::skyHorizon);
  type.Field("fogDensity", &Camera::fogDensity);
  type.Field("cloudCover", &Camera::cloudCover);
}

// Also covers a camera destroyed while enabled, which would leave a dangling pointer in the
// registry. After OnDisable this is a second removal, so Remove has to accept an absent camera.
Camera::~Camera() {
  RenderRegistry::Remove(this);
}

void Camera::OnEnable() {
  RenderRegistry::Add(this);
}

void Camera::OnDisable() {
  RenderRegistry::Remove(this);
}

// Two passes, so an isMain camera wins even over a tagged one registered before it.
Camera* Camera::Main() {
  const auto& cameras = RenderRegistry::Cameras();
  for (Camera* c : cameras)
    if (c->isMain) return c;
  for (Camera* c : cameras)
    if (c->gameObject().CompareTag("MainCamera")) return c;
  return cameras.empty() ? nullptr : cameras.front();
}

glm::mat4 Camera::ViewMatrix() const {
  // Position and rotation only: a scaled camera object does not stretch the view.
  const Transform& t = transform();
  glm::mat4 world = glm::translate(glm::mat4(1.f), t.Position()) * glm::mat4_cast(t.Rotation());
  return glm::inverse(world);
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
  // The limits keep the matrix finite and invertible. A near of 0.1 with a far of 0.05 gives a far
  // of 0.1001.
  const float nearZ = std::max(nearClip, 1e-4f);
  const float farZ = std::max(farClip, nearZ * 1.001f);
  const float fov = glm::radians(std::clamp(fieldOfView, 1.f, 179.f));
  return glm::perspectiveLH_NO(fov, std::max(aspect, 1e-4f), nearZ, farZ);
}

glm::mat4 Camera::ViewProjection() const {
  const glm::vec2 size = ScreenSize();
  return ProjectionMatrix(size.x / size.y) * ViewMatrix();
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
  const glm::vec3 view = glm::vec3(ViewMatrix() * glm::vec4(world, 1.f));
  const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1.f);
  // Behind the camera w is negative; dividing by its size keeps x and y on the right side of the screen.
  const float w = std::abs(clip.w) < 1e-12f ? 1e-12f : std::abs(clip.w);
  // Depth comes from camera space because clip z is not a distance. Viewport y runs down, hence
  // the minus. With clip x 2 and w 4, x becomes 0.5 * 0.5 + 0.5 = 0.75.
  return {(clip.x / w) * 0.5f + 0.5f, 0.5f - (clip.y / w) * 0.5f, view.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
  const glm::vec3 v = WorldToViewportPoint(world);
  const glm::vec2 size = ScreenSize();
  return {v.x * size.x, v.y * size.y, v.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
  const glm::vec2 size = ScreenSize();
  const glm::mat4 projection = ProjectionMatrix(size.x / size.y);
  // The camera-space point at depth z that projects to the viewport point.
  const float ndcX = viewport.x * 2.f - 1.f, ndcY = 1.f - viewport.y * 2.f;
  // Undoes the projection, where ndc x = x * projection[0][0] / z. With a 90 degree view and
  // aspect 1, the right edge at depth 5 gives x = 5.
  const glm::vec3 view(ndcX * viewport.z / projection[0][0], ndcY * viewport.z / projection[1][1],
                       viewport.z);
  return glm::vec3(glm::inverse(ViewMatrix()) * glm::vec4(view, 1.f));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
  const glm::vec2 size = ScreenSize();
  return ViewportToWorldPoint({screen.x / size.x, screen.y / size.y, screen.z});
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
  const glm::vec3 origin = transform().Position();
  // Depth 1 is arbitrary, since any positive depth gives the same direction. The ray starts at the
  // camera itself, not on the near plane.
  const glm::vec3 far = ScreenToWorldPoint({screen.x, screen.y, 1.f});
  return {origin, glm::normalize(far - origin)};
}

glm::vec2 Camera::ScreenSize() {
  return Screen::Size();
}

}  // namespace tps
