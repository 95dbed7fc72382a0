#pragma once
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace tps {

class NavGeometry;

/// Marks its object as static level geometry for navigation: a box, plane, ramp, cylinder or a list of
/// triangles in the object's local space. Walkable sources give floors agents stand on (where flat
/// enough); the others only block.
class NavMeshSource : public Component {
  TPS_TYPE(NavMeshSource)
 public:
  /// "box", "plane", "ramp" (rising towards +z), "cylinder" (upright) or "mesh" (`triangles`).
  std::string shape = "box";
  glm::vec3 center{0.f};
  /// Box, plane (x and z), ramp extents; a cylinder's height is size.y.
  glm::vec3 size{1.f};
  float radius = 0.5f;
  int segments = 16;
  /// Three points a triangle, counter-clockwise seen from the walkable side.
  std::vector<glm::vec3> triangles;
  bool walkable = true;
  /// Walkable area number (0..62), kept on the mesh's polygons for path costs.
  int area = 0;

  /// Adds this source's triangles in world space; bad values are warned about once and skipped.
  void AppendTo(NavGeometry& out) const;

 private:
  mutable bool warned_ = false;
  void WarnOnce(const std::string& what) const;
};

}  // namespace tps
