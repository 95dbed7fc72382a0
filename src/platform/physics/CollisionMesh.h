#pragma once
#include <vector>

#include <glm/vec3.hpp>

namespace tps {

/// Triangles for a static mesh collider: vertices in the object's local space and three vertex indices
/// per triangle.
struct CollisionMesh {
  std::vector<glm::vec3> vertices;
  std::vector<int> triangles;
};

}  // namespace tps
