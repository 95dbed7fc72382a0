#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/render/Camera.h"

namespace tps {

/// An over-the-shoulder camera on the camera object: it orbits a pivot above its target by yaw and
/// pitch (turned by look input at the game's sensitivity), keeps in front of walls with a sphere cast
/// from the pivot, and while aiming narrows the view and comes closer. Positive pitch looks down.
class ThirdPersonCamera : public Behaviour {
  TPS_TYPE(ThirdPersonCamera)
 public:
  /// The character followed.
  GameObjectRef target;
  /// The pivot's height above the target's position.
  float pivotHeight = 1.6f;
  /// Where the camera sits from the pivot in view space (x right, y up, z forward), standing and aiming.
  glm::vec3 offset{0.6f, 0.15f, -3.f};
  glm::vec3 aimOffset{0.5f, 0.1f, -1.4f};
  /// Degrees per look unit; the game sets them from the saved sensitivity.
  float horizontalSpeed = 0.15f;
  float verticalSpeed = 0.1f;
  float minPitch = -60;
  float maxPitch = 60;
  /// Vertical fields of view in degrees, and how fast (1/s) the view eases between them.
  float fieldOfView = 60;
  float aimFieldOfView = 40;
  float zoomSpeed = 12;
  /// Radius of the sphere kept clear of walls, the layers it meets, and how fast (m/s) the camera eases
  /// back out once a wall is gone (it is pulled in at once).
  float collisionRadius = 0.2f;
  int collisionMask = -1;
  float returnSpeed = 4;

  /// Turns the view by look input in look units (ShooterActions::look: x right, y down as the mouse).
  void Look(glm::vec2 look);
  void SetAiming(bool aiming) { aiming_ = aiming; }
  bool isAiming() const { return aiming_; }
  float yaw() const { return yaw_; }
  float pitch() const { return pitch_; }
  void SetYaw(float degrees) { yaw_ = degrees; }
  void SetPitch(float degrees);
  /// The view's rotation: yaw about up, then pitch.
  glm::quat ViewRotation() const;
  /// The point the camera orbits.
  glm::vec3 Pivot() const;
  /// How far the camera is from the pivot now, and how far it would be with nothing in the way.
  float distance() const { return distance_; }
  float wantedDistance() const;
  /// The field of view shown now.
  float currentFieldOfView() const { return fov_; }
  /// The ray through the centre of the view, from the camera, for the view's yaw and pitch now.
  Ray CentreRay() const;
  /// Places the camera at once: no easing of zoom or distance.
  void Snap();
  /// Looks the way `yawDegrees` faces with the view level (the starting pitch), placed at once: a
  /// character put down somewhere new is seen from behind.
  void LookBehind(float yawDegrees);
  /// The pitch a view starts with: a little down, so the character stands in the lower third.
  static constexpr float kStartPitch = 10;

  void Start() override;
  void LateUpdate() override;
  void SetYawValue(float degrees) { SetYaw(degrees); }
  void SetPitchValue(float degrees) { SetPitch(degrees); }

 private:
  void Place(float dt);
  glm::vec3 CurrentOffset() const;
  float ClearDistance(const glm::vec3& pivot, const glm::vec3& direction, float wanted) const;

  float yaw_ = 0;
  float pitch_ = kStartPitch;
  bool aiming_ = false;
  /// 0 standing, 1 aiming: the zoom's progress.
  float zoom_ = 0;
  float fov_ = 60;
  float distance_ = -1;
};

}  // namespace tps
