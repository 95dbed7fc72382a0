#pragma once
#include <memory>

#include <glm/vec3.hpp>

#include "platform/physics/CollisionMesh.h"

namespace tps {

/// What a collider looks like, in its object's unscaled local space. The physics world builds its Bullet
/// shape from this and rebuilds it whenever the description (or the object's scale) changes.
struct ColliderShape {
  enum class Kind { Box, Sphere, Capsule, Mesh };
  Kind kind = Kind::Box;
  glm::vec3 center{0.f};
  glm::vec3 size{1.f};  // box: full size
  float radius = 0.5f;  // sphere, capsule
  float height = 2.f;   // capsule: end to end, caps included
  int axis = 1;         // capsule: 0 x, 1 y, 2 z
  std::shared_ptr<const CollisionMesh> mesh;

  friend bool operator==(const ColliderShape&, const ColliderShape&) = default;
};

}  // namespace tps
