#pragma once
#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Collider;
class Rigidbody;

/// Where a ray or a swept shape met a collider.
struct RaycastHit {
  glm::vec3 point{0.f};
  /// Unit surface normal at the point, facing the caster.
  glm::vec3 normal{0.f};
  /// From the origin along the direction to the hit (for sweeps: how far the shape travelled).
  float distance = 0.f;
  Ref<Collider> collider;
  GameObjectRef gameObject;
  /// The collider's body; none for a static collider.
  Ref<Rigidbody> rigidbody;
};

}  // namespace tps
