/*
 * Holds the stateless arithmetic of the aim assist. `CrossHairHandler` measures a target with
 * `MissDistance`, passes that distance to `LookScale` and `Follow`, and gets its angles from
 * `Angles`.
 */
#include "hud/AimAssist.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace tps {

// Removes the part of the offset that runs along the ray and measures the rest. From the origin
// looking along +z, the point (1, 0, 10) gives 1. The view direction must not be zero.
float AimAssist::MissDistance(const Ray& view, const glm::vec3& point) {
  glm::vec3 direction = glm::normalize(view.direction);
  glm::vec3 toPoint = point - view.origin;
  float along = glm::dot(toPoint, direction);
  if (along <= 0.f) return -1.f;
  return glm::length(toPoint - direction * along);
}

float AimAssist::LookScale(float missDistance, const AimAssistSettings& settings) {
  if (missDistance < 0.f || settings.radius <= 0.f || missDistance >= settings.radius) return 1.f;
  float slowest = std::clamp(settings.slowestLook, 0.f, 1.f);
  // With the default settings, a miss of 0.5 m keeps 0.35 + 0.65 × 0.5 = 0.675 of the look.
  return slowest + (1.f - slowest) * (missDistance / settings.radius);
}

glm::vec2 AimAssist::Follow(float missDistance, glm::vec2 targetTurn, float deltaTime,
                            const AimAssistSettings& settings) {
  if (missDistance < 0.f || missDistance > settings.trackingRadius || deltaTime <= 0.f) return {0.f, 0.f};
  float most = std::max(0.f, settings.speed) * deltaTime;
  float length = glm::length(targetTurn);
  // Scaling both axes keeps the direction: a turn of (3, 4) with 1 degree allowed becomes (0.6,
  // 0.8).
  if (length > most) targetTurn *= most / length;
  return targetTurn;
}

glm::vec2 AimAssist::Angles(const glm::vec3& direction) {
  float length = glm::length(direction);
  if (length <= 1e-6f) return {0.f, 0.f};
  float yaw = glm::degrees(std::atan2(direction.x, direction.z));
  float pitch = -glm::degrees(std::asin(std::clamp(direction.y / length, -1.f, 1.f)));
  return {yaw, pitch};
}

bool AimAssist::Enabled(bool sceneSwitch, Choice choice, bool touchOrPad, bool mouseLooked) {
  if (!sceneSwitch) return false;
  switch (choice) {
    case Choice::On:
      return true;
    case Choice::Off:
      return false;
    case Choice::Default:
      break;
  }
  return touchOrPad && !mouseLooked;
}

}  // namespace tps
