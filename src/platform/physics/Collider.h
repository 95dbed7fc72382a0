#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/physics/ColliderShape.h"

namespace tps {

class Rigidbody;
struct ColliderRecord;

/// A shape that takes part in physics. It moves with the nearest Rigidbody on its object or a parent;
/// without one it is static, though game code may still move it through its Transform. A trigger has
/// no contact response and reports enter and exit instead. Disabled colliders, and colliders on
/// inactive objects, are not in the physics world: queries, contacts and triggers ignore them.
class Collider : public Component {
  TPS_TYPE(Collider)
 public:
  bool isTrigger = false;
  /// Offset of the shape in the object's local space.
  glm::vec3 center{0.f};

  ~Collider() override;

  /// The body it moves with, or null for a static collider.
  Rigidbody* attachedRigidbody() const;
  /// Its shape as the physics world builds it.
  virtual ColliderShape Shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics;
  friend class PhysicsWorld;
  ColliderRecord* record_ = nullptr;
};

}  // namespace tps
