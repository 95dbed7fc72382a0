#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/navigation/NavMeshHit.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;

namespace tps {

/// One built navigation mesh in memory with its query object: nearest points, paths and rays on it.
class NavMeshData {
 public:
  using PolyRef = unsigned int;

  /// The mesh from Detour tile data; null with the reason when Detour refuses the data.
  static std::unique_ptr<NavMeshData> Create(const std::vector<uint8_t>& tile, std::string& error);
  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  dtNavMesh& mesh() { return *mesh_; }
  dtNavMeshQuery& query() { return *query_; }
  int polygonCount() const;

  /// The filter every query uses: walkable polygons, with the area costs set on NavMesh.
  static const dtQueryFilter& Filter();

  /// The polygon nearest `point` within a box of `halfExtents`, and the point on it; 0 when none.
  PolyRef FindNearest(const glm::vec3& point, const glm::vec3& halfExtents, glm::vec3& nearest) const;
  /// The nearest point on the mesh within `maxDistance` of `point`.
  bool SamplePosition(const glm::vec3& point, float maxDistance, NavMeshHit& hit) const;
  /// The corners of the shortest path, `from` first; Partial ends at the reachable point nearest `to`.
  NavMeshPathStatus CalculatePath(const glm::vec3& from, const glm::vec3& to,
                                  std::vector<glm::vec3>& corners) const;
  /// Walks a straight line over the mesh from `from` towards `to`; true when an edge stops it.
  bool Raycast(const glm::vec3& from, const glm::vec3& to, NavMeshHit& hit) const;
  /// Length of the straight path along `polygons` from `start` to `end`.
  float PathLength(const glm::vec3& start, const glm::vec3& end, const PolyRef* polygons, int count) const;

 private:
  NavMeshData() = default;
  static constexpr int kMaxNodes = 4096;
  static constexpr int kMaxPath = 2048;
  static constexpr int kMaxCorners = 512;
  /// Polygons found lately; most look-ups ask again about a point over one of them.
  static constexpr size_t kRecentPolygons = 8;

  PolyRef Search(const glm::vec3& point, const glm::vec3& halfExtents, glm::vec3& nearest) const;
  PolyRef RecentUnder(const glm::vec3& point, const glm::vec3& halfExtents, glm::vec3& nearest) const;
  void Remember(PolyRef ref) const;

  dtNavMesh* mesh_ = nullptr;
  dtNavMeshQuery* query_ = nullptr;
  mutable std::array<PolyRef, kRecentPolygons> recent_{};
  // Kept between queries: a path or corner buffer of this size costs more to make than most queries.
  mutable std::vector<PolyRef> pathScratch_;
  mutable std::vector<glm::vec3> cornerScratch_;
};

}  // namespace tps
