/*
 * Orbits a camera object round a pivot above its target. Look and the setters change only the yaw
 * and pitch; Place turns those angles into position, rotation and field of view, shortening the
 * arm where a sphere cast meets something. LateUpdate runs Place with the frame's time for easing,
 * while Snap runs it with a negative time, which means no easing. Start and LookBehind set the
 * angles first and then snap, so the first placement already uses them.
 */
#include "kit/ThirdPersonCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "platform/physics/Physics.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {

TPS_REFLECT(ThirdPersonCamera, Behaviour) {
  type.Field("target", &ThirdPersonCamera::target);
  type.Field("pivotHeight", &ThirdPersonCamera::pivotHeight);
  type.Field("offset", &ThirdPersonCamera::offset);
  type.Field("aimOffset", &ThirdPersonCamera::aimOffset);
  type.Field("horizontalSpeed", &ThirdPersonCamera::horizontalSpeed);
  type.Field("verticalSpeed", &ThirdPersonCamera::verticalSpeed);
  type.Field("minPitch", &ThirdPersonCamera::minPitch);
  type.Field("maxPitch", &ThirdPersonCamera::maxPitch);
  type.Field("fieldOfView", &ThirdPersonCamera::fieldOfView);
  type.Field("aimFieldOfView", &ThirdPersonCamera::aimFieldOfView);
  type.Field("zoomSpeed", &ThirdPersonCamera::zoomSpeed);
  type.Field("collisionRadius", &ThirdPersonCamera::collisionRadius);
  type.Field("collisionMask", &ThirdPersonCamera::collisionMask);
  type.Field("returnSpeed", &ThirdPersonCamera::returnSpeed);
  type.Property("yaw", &ThirdPersonCamera::yaw, &ThirdPersonCamera::SetYawValue);
  type.Property("pitch", &ThirdPersonCamera::pitch, &ThirdPersonCamera::SetPitchValue);
  type.Property("distance", &ThirdPersonCamera::distance);
  type.Property("currentFieldOfView", &ThirdPersonCamera::currentFieldOfView);
  type.Operation("Snap", &ThirdPersonCamera::Snap);
}

void ThirdPersonCamera::Look(glm::vec2 look) {
  // Keeps the sum within -180 to 180 however long the player turns: at yaw 170, a look of 100
  // units at 0.15 gives 185, stored as -175.
  yaw_ = std::remainder(yaw_ + look.x * horizontalSpeed, 360.f);
  // Look units run as the mouse does, y down: moving it down lowers the view, which is positive pitch.
  SetPitch(pitch_ + look.y * verticalSpeed);
}

void ThirdPersonCamera::SetPitch(float degrees) {
  // std::clamp needs its upper bound not below the lower one; should the limits be set crossed,
  // the pitch stays at minPitch.
  pitch_ = std::clamp(degrees, minPitch, std::max(minPitch, maxPitch));
}

glm::quat ThirdPersonCamera::ViewRotation() const {
  // Yaw is the left factor, so pitch tilts about the view's own right axis and the horizon never
  // rolls.
  return glm::angleAxis(glm::radians(yaw_), glm::vec3(0.f, 1.f, 0.f)) *
         glm::angleAxis(glm::radians(pitch_), glm::vec3(1.f, 0.f, 0.f));
}

glm::vec3 ThirdPersonCamera::Pivot() const {
  const GameObject* followed = target.Get();
  glm::vec3 base = followed ? followed->transform.Position() : transform().Position();
  return base + glm::vec3(0.f, pivotHeight, 0.f);
}

glm::vec3 ThirdPersonCamera::CurrentOffset() const {
  return glm::mix(offset, aimOffset, zoom_);
}

float ThirdPersonCamera::wantedDistance() const {
  // With the default offsets this is about 3.06 m standing and 1.49 m aiming, and in between while
  // the zoom eases.
  return glm::length(CurrentOffset());
}

Ray ThirdPersonCamera::CentreRay() const {
  // From the view as it is now (yaw and pitch may have turned since the camera was last placed).
  glm::quat rotation = ViewRotation();
  glm::vec3 arm = rotation * CurrentOffset();
  float length = glm::length(arm);
  // Uses the distance of the last placement without a new cast; before the first placement it is
  // -1, so the ray then starts at the pivot.
  glm::vec3 origin = Pivot() + (length > 1e-5f ? arm / length : glm::vec3(0.f)) * std::max(distance_, 0.f);
  return Ray{origin, rotation * glm::vec3(0.f, 0.f, 1.f)};
}

float ThirdPersonCamera::ClearDistance(const glm::vec3& pivot, const glm::vec3& direction,
                                       float wanted) const {
  if (!Physics::IsRunning() || wanted <= 0) return wanted;
  QueryFilter filter;
  filter.layerMask = static_cast<uint32_t>(collisionMask);
  // Without this the followed character, which stands around the pivot, could itself pull the
  // camera in.
  filter.ignoreObject = target.Get();
  RaycastHit hit;
  if (!Physics::SphereCast(pivot, collisionRadius, direction, wanted, filter, hit)) return wanted;
  return std::max(0.f, hit.distance);
}

void ThirdPersonCamera::Place(float dt) {
  float goal = aiming_ ? 1.f : 0.f;
  if (dt < 0)
    zoom_ = goal;
  else
    zoom_ += (goal - zoom_) * (1.f - std::exp(-zoomSpeed * dt));
  // zoom_ drives both this and CurrentOffset, so it must be updated before the arm is computed
  // below.
  fov_ = glm::mix(fieldOfView, aimFieldOfView, zoom_);
  if (auto* camera = gameObject().GetComponent<Camera>()) camera->fieldOfView = fov_;

  glm::quat rotation = ViewRotation();
  glm::vec3 pivot = Pivot();
  glm::vec3 arm = rotation * CurrentOffset();
  float wanted = glm::length(arm);
  // An offset of zero length has no direction to normalise; the fallback avoids dividing by zero.
  glm::vec3 direction = wanted > 1e-5f ? arm / wanted : glm::vec3(0.f, 0.f, -1.f);
  float clear = ClearDistance(pivot, direction, wanted);
  // In at once so no wall ever shows between camera and character; out gently so it does not pump.
  if (dt < 0 || distance_ < 0 || clear <= distance_)
    distance_ = clear;
  else
    distance_ = std::min(clear, distance_ + returnSpeed * dt);
  transform().SetPosition(pivot + direction * distance_);
  transform().SetRotation(rotation);
}

void ThirdPersonCamera::Snap() {
  Place(-1);
}

void ThirdPersonCamera::LookBehind(float yawDegrees) {
  yaw_ = yawDegrees;
  SetPitch(kStartPitch);
  Snap();
}

void ThirdPersonCamera::Start() {
  if (const GameObject* followed = target.Get()) yaw_ = followed->transform.Heading();
  // Clamps the starting pitch again, since the limits may have changed after construction.
  SetPitch(pitch_);
  Snap();
}

void ThirdPersonCamera::LateUpdate() {
  // With nothing to follow (the player destroyed), the camera stays where it was.
  if (!target) return;
  Place(Time::deltaTime());
}

}  // namespace tps
