#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/render/MeshShape.h"

namespace tps {

/// Triangles of one procedural shape, made on the CPU (headless too), flat shaded for the low-poly look.
/// Shapes fit the box -0.5..0.5 on each axis (a plane lies at y = 0). Triangles wind counter-clockwise
/// seen from outside: cross(b - a, c - a) points along the outward normal.
struct MeshData {
  struct Vertex {
    glm::vec3 position;
    glm::vec3 normal;
  };
  std::vector<Vertex> vertices;
  std::vector<uint16_t> indices;

  /// The unit shape. `aspect` is a capsule's height over its diameter (1 or more); other shapes ignore it.
  static MeshData Make(MeshShape shape, float aspect = 1.f);
};

}  // namespace tps
