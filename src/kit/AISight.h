#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

namespace tps {

class GameObject;

/// What a character can see: points within `range` and inside its `fieldOfView` (the full angle about
/// its heading, flat), with nothing but the target on the ray from its eye.
struct AISight {
  float fieldOfView = 140.f;
  float range = 30.f;
  /// Layers that block the view.
  uint32_t mask = 0xffffffffu;
  /// How far short of the point the view ray stops (about the target's body radius).
  float targetRadius = 0.5f;

  /// `point` is in range and inside the cone about the flat heading `forward`.
  bool InCone(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& point) const;
  /// Nothing but `target` (or a part of it) is on the ray from `eye` to `point`; `self` is not seen.
  bool Clear(const GameObject& self, const GameObject& target, const glm::vec3& eye,
             const glm::vec3& point) const;
  /// Both of the above.
  bool Sees(const GameObject& self, const GameObject& target, const glm::vec3& eye, const glm::vec3& forward,
            const glm::vec3& point) const {
    return InCone(eye, forward, point) && Clear(self, target, eye, point);
  }

  /// `object` is `ancestor` or below it.
  static bool Under(const GameObject& object, const GameObject& ancestor);
};

}  // namespace tps
