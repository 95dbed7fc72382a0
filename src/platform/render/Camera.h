#pragma once
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/core/Component.h"

namespace tps {

/// A ray from the camera through a screen point.
struct Ray {
  glm::vec3 origin{0.f};
  glm::vec3 direction{0.f, 0.f, 1.f};
};

/// A view into the world: the renderer draws from the main camera. The camera looks along its object's
/// forward axis (+z) with y up. Screen points are in points (the window's size, or 1280x720 headless),
/// origin at the top left, y down; viewport points run 0..1 the same way. The z of a screen or viewport
/// point is the distance in front of the camera, along its forward axis.
class Camera : public Component {
  TPS_TYPE(Camera)
 public:
  /// Vertical field of view in degrees.
  float fieldOfView = 60.f;
  float nearClip = 0.1f;
  float farClip = 400.f;
  /// The background where nothing is drawn, when the sky is off.
  Color clearColor{0.2f, 0.22f, 0.25f, 1.f};
  /// The main camera; also true of a camera on an object tagged "MainCamera".
  bool isMain = true;
  /// A gradient sky from the horizon colour up to the top colour, instead of the clear colour.
  bool drawSky = true;
  Color skyTop{0.32f, 0.52f, 0.86f, 1.f};
  Color skyHorizon{0.78f, 0.86f, 0.93f, 1.f};
  /// Exponential fog towards the horizon colour; 0 turns it off.
  float fogDensity = 0.008f;
  /// How much of the sky clouds cover (0 clear, 1 overcast).
  float cloudCover = 0.35f;

  ~Camera() override;
  void OnEnable() override;
  void OnDisable() override;

  /// The enabled main camera (isMain, then tag "MainCamera"), or the first enabled camera, or null.
  static Camera* Main();

  /// World to camera space (x right, y up, z forward).
  glm::mat4 ViewMatrix() const;
  /// Camera space to clip space for a screen of `aspect` (width over height).
  glm::mat4 ProjectionMatrix(float aspect) const;
  /// Projection times view, for the current screen.
  glm::mat4 ViewProjection() const;

  glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
  glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
  glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
  /// The world point at screen (x, y), `z` in front of the camera.
  glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
  /// The ray from the camera through screen point (x, y).
  Ray ScreenPointToRay(const glm::vec2& screen) const;

  /// The screen size these use, in points.
  static glm::vec2 ScreenSize();
};

}  // namespace tps
