#pragma once
// Turning a scene object toward a point a fixed part of the way per call, as the attract scene's
// characters do each physics step.
#include <glm/gtc/quaternion.hpp>

#include "platform/core/Transform.h"

namespace tps {

/// Turns `transform` from its rotation toward looking at `destination` by `fraction` (a spherical
/// blend). With `horizontalOnly` the height difference is ignored. Nothing when the point is the
/// object's own place.
inline void FaceTowards(Transform& transform, const glm::vec3& destination, float fraction,
                        bool horizontalOnly) {
  glm::vec3 direction = destination - transform.Position();
  if (horizontalOnly) direction.y = 0.f;
  if (glm::length(direction) < 1e-6f) return;
  const glm::quat look = glm::quatLookAtLH(glm::normalize(direction), glm::vec3(0.f, 1.f, 0.f));
  transform.SetRotation(glm::slerp(transform.Rotation(), look, fraction));
}

}  // namespace tps
