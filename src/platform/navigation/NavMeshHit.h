#pragma once
#include <vector>

#include <glm/vec3.hpp>

namespace tps {

/// Where a navigation query met the mesh: the nearest point found, or where a ray stopped at its edge.
struct NavMeshHit {
  glm::vec3 position{0.f};
  /// For a ray: the normal of the edge it stopped at (zero when it ran its length).
  glm::vec3 normal{0.f};
  float distance = 0.f;
  /// The walkable area number of the polygon under `position`.
  int area = 0;
  bool hit = false;
};

/// How far a path goes: all the way, to the reachable point nearest the goal, or nowhere.
enum class NavMeshPathStatus { Complete = 0, Partial = 1, Invalid = 2 };

/// A path's corners from start to end, and how far it goes.
struct NavMeshPath {
  std::vector<glm::vec3> corners;
  NavMeshPathStatus status = NavMeshPathStatus::Invalid;
};

}  // namespace tps
