#pragma once
#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/navigation/NavMeshHit.h"

namespace tps {

class NavMeshSurface;

/// Queries on the loaded navigation meshes (every enabled NavMeshSurface, built on first use).
class NavMesh {
 public:
  /// The nearest point on a mesh within `maxDistance` of `point`.
  static bool SamplePosition(const glm::vec3& point, float maxDistance, NavMeshHit& hit);
  /// The corners of the shortest path from `from` to `to`, `from`'s point on the mesh first. True for a
  /// complete or partial path (one that ends at the reachable point nearest `to`).
  static bool CalculatePath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners);
  /// The same, also saying whether the path reaches `to`.
  static bool CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path);
  /// Walks a straight line over the mesh from `from` towards `to`: true, with where and against which
  /// edge, when the mesh's edge stops it before `to`.
  static bool Raycast(const glm::vec3& from, const glm::vec3& to, NavMeshHit& hit);

  /// The cost of walking a metre on polygons of walkable area `area` (1 unless set; at least 1).
  static void SetAreaCost(int area, float cost);
  static float GetAreaCost(int area);
  /// Goes up with every SetAreaCost, so what was worked out from the costs can be kept until then.
  static uint64_t AreaCostVersion();

  /// The built surface whose mesh comes nearest `point` (within `maxDistance`), and that nearest point;
  /// null when none does. The first enabled wins a tie.
  static NavMeshSurface* SurfaceAt(const glm::vec3& point, float maxDistance, glm::vec3* nearest = nullptr);
};

}  // namespace tps
