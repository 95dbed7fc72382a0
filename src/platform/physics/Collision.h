#pragma once
#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Collider;
class Rigidbody;

/// A new contact between two solid colliders, as one of them sees it. Sent after the physics step that
/// found it, to the behaviours of both objects.
struct Collision {
  /// The other side.
  Ref<Collider> collider;
  GameObjectRef gameObject;
  /// The other side's body; none for a static collider.
  Ref<Rigidbody> rigidbody;
  /// This side's collider (a body made of several colliders reports the one that touched).
  Ref<Collider> thisCollider;
  /// The deepest contact point, in world space.
  glm::vec3 point{0.f};
  /// Unit normal at the point, pointing from the other collider towards this one.
  glm::vec3 normal{0.f};
  /// This side's velocity minus the other side's, just before the step (an impact speed).
  glm::vec3 relativeVelocity{0.f};
  /// Sum of the impulses the solver applied at the contact points in that step (N·s).
  float impulse = 0.f;
};

}  // namespace tps
