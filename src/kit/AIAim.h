#pragma once
// Small aiming helpers the bots and the AI player share.
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec3.hpp>

#include "platform/device/Random.h"

namespace tps::ai {

inline float FlatDistance(const glm::vec3& a, const glm::vec3& b) {
  return std::hypot(a.x - b.x, a.z - b.z);
}

/// Heading of a direction about world up, degrees (0 along +z, 90 along +x).
inline float YawOf(const glm::vec3& direction) {
  return glm::degrees(std::atan2(direction.x, direction.z));
}

/// A unit direction within `degrees` of `direction`, drawn evenly over the cone's disc.
inline glm::vec3 Wander(const glm::vec3& direction, float degrees) {
  if (degrees <= 0.f) return direction;
  glm::vec3 side = std::abs(direction.y) < 0.99f ? glm::normalize(glm::cross(direction, glm::vec3(0, 1, 0)))
                                                 : glm::vec3(1, 0, 0);
  glm::vec3 up = glm::cross(side, direction);
  float angle = glm::radians(degrees) * std::sqrt(Random::Value());
  float around = Random::Range(0.f, 6.2831853f);
  return glm::normalize(direction + (side * std::cos(around) + up * std::sin(around)) * std::tan(angle));
}

}  // namespace tps::ai
