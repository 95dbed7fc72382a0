/*
 * Wraps one Detour mesh and its query object and answers nearest-point, path and ray questions on
 * it. Create checks the tile bytes, hands Detour a copy and returns an object with both Detour
 * parts ready, or null with a reason. Paths, samples and rays first bring their points onto the
 * mesh through FindNearest, which tries recently found polygons, then a small box, then the full
 * one. The const queries still write the recent list and the scratch buffers, and Detour's query
 * object keeps its own search state, so calls on one object must not overlap.
 */
#include "platform/navigation/NavMeshData.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavTileCheck.h"

namespace tps {

// The header names the id type without including Detour, and id arrays go to Detour as they are,
// so the two types must be identical.
static_assert(std::is_same_v<NavMeshData::PolyRef, dtPolyRef>, "Detour was built with other polygon ids");

namespace {
// Filter accepts polygons that carry this flag bit; one without it can't be found or crossed by a
// filtered query.
constexpr unsigned short kWalkFlag = 1;
// Detour takes points as three consecutive floats, which is how glm lays out x, y and z.
const float* F(const glm::vec3& v) {
  return &v.x;
}
float* F(glm::vec3& v) {
  return &v.x;
}
}  // namespace

std::unique_ptr<NavMeshData> NavMeshData::Create(const std::vector<uint8_t>& tile, std::string& error) {
  std::unique_ptr<NavMeshData> data(new NavMeshData);
  // Both pointers belong to data from here on, so each early return below frees whatever was
  // allocated through the destructor.
  data->mesh_ = dtAllocNavMesh();
  data->query_ = dtAllocNavMeshQuery();
  if (!data->mesh_ || !data->query_) {
    error = "no memory for the navigation mesh";
    return nullptr;
  }
  // The bytes are checked before Detour reads any offsets or counts from them.
  if (!CheckNavTile(tile, error)) return nullptr;
  // The mesh owns and frees its copy of the tile.
  auto* copy = static_cast<unsigned char*>(dtAlloc(tile.size(), DT_ALLOC_PERM));
  if (!copy) {
    error = "no memory for the navigation mesh";
    return nullptr;
  }
  std::memcpy(copy, tile.data(), tile.size());
  // The flag passes ownership of the copy to the mesh only when init succeeds, so the failure
  // branch has to free it here.
  dtStatus status = data->mesh_->init(copy, static_cast<int>(tile.size()), DT_TILE_FREE_DATA);
  if (dtStatusFailed(status)) {
    dtFree(copy);
    error =
        (status & DT_WRONG_VERSION) ? "the tile is from another Detour version" : "Detour refused the tile";
    return nullptr;
  }
  // The node limit bounds a path search; one that runs out of nodes ends at the best polygon
  // reached, which CalculatePath reports as Partial.
  if (dtStatusFailed(data->query_->init(data->mesh_, kMaxNodes))) {
    error = "could not make the navigation query";
    return nullptr;
  }
  return data;
}

NavMeshData::~NavMeshData() {
  dtFreeNavMeshQuery(query_);
  dtFreeNavMesh(mesh_);
}

int NavMeshData::polygonCount() const {
  const dtNavMesh& mesh = *mesh_;
  int count = 0;
  // A tile slot without a header is empty and adds nothing.
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    if (const dtMeshTile* tile = mesh.getTile(i); tile && tile->header) count += tile->header->polyCount;
  return count;
}

const dtQueryFilter& NavMeshData::Filter() {
  // Made again only when an area cost changes: setting every area's cost took longer than a short ray.
  static dtQueryFilter filter;
  // Starting at the largest value makes the first call fill the filter in, as the version differs
  // from it.
  static uint64_t madeAt = UINT64_MAX;
  if (madeAt != NavMesh::AreaCostVersion()) {
    madeAt = NavMesh::AreaCostVersion();
    filter.setIncludeFlags(kWalkFlag);
    filter.setExcludeFlags(0);
    // Area bytes are the walkable area number plus one.
    for (int area = 0; area < DT_MAX_AREAS - 1; ++area)
      filter.setAreaCost(area + 1, NavMesh::GetAreaCost(area));
  }
  return filter;
}

// Returns 0 when no remembered polygon lies under the point, which sends FindNearest on to Search.
// The list is filled from the front, so the first zero ends it.
NavMeshData::PolyRef NavMeshData::RecentUnder(const glm::vec3& point, const glm::vec3& halfExtents,
                                              glm::vec3& nearest) const {
  // Detour counts a polygon right under the point, within climbing height, as nearest of all; one of
  // the recent polygons that is gives Detour's answer without a search.
  for (size_t i = 0; i < recent_.size() && recent_[i]; ++i) {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(mesh_->getTileAndPolyByRef(recent_[i], &tile, &poly)) ||
        poly->getType() == DT_POLYTYPE_OFFMESH_CONNECTION)
      continue;
    float height = 0.f;
    // This fails when the point is outside the polygon seen from above, so only polygons directly
    // over or under it go on.
    if (dtStatusFailed(query_->getPolyHeight(recent_[i], F(point), &height))) continue;
    // The caller's box limits the match too: with a climb of 0.4 and a half-height of 0.25, a
    // point 0.3 above the polygon is not accepted.
    if (std::abs(point.y - height) > std::min(tile->header->walkableClimb, halfExtents.y)) continue;
    const PolyRef ref = recent_[i];
    // Moves the match to the front and keeps the order of the others: a hit on C in A, B, C gives
    // C, A, B.
    std::copy_backward(recent_.begin(), recent_.begin() + static_cast<std::ptrdiff_t>(i),
                       recent_.begin() + static_cast<std::ptrdiff_t>(i) + 1);
    recent_[0] = ref;
    nearest = glm::vec3(point.x, height, point.z);
    return ref;
  }
  return 0;
}

// Shifts every entry back one place, so the one unused for longest drops off the end.
void NavMeshData::Remember(PolyRef ref) const {
  std::copy_backward(recent_.begin(), recent_.end() - 1, recent_.end());
  recent_[0] = ref;
}

NavMeshData::PolyRef NavMeshData::FindNearest(const glm::vec3& point, const glm::vec3& halfExtents,
                                              glm::vec3& nearest) const {
  // Written as a negated comparison so that NaN extents fail as well. The sum is not finite if any
  // coordinate is NaN or infinite, so one test covers all three.
  if (!(halfExtents.x >= 0.f && halfExtents.y >= 0.f && halfExtents.z >= 0.f) ||
      !std::isfinite(point.x + point.y + point.z))
    return 0;
  if (PolyRef ref = RecentUnder(point, halfExtents, nearest)) return ref;
  const PolyRef found = Search(point, halfExtents, nearest);
  if (found) Remember(found);
  return found;
}

NavMeshData::PolyRef NavMeshData::Search(const glm::vec3& point, const glm::vec3& halfExtents,
                                         glm::vec3& nearest) const {
  const dtQueryFilter& filter = Filter();
  dtPolyRef ref = 0;
  // A wide box visits every polygon in it; most points have the mesh right under them, so a small box
  // goes first. Its answer stands when the point found is nearer than the box's narrowest half-width:
  // no polygon outside the box can be nearer than that.
  const glm::vec3 near = glm::min(halfExtents, glm::vec3(1.f, 2.f, 1.f));
  // With half-extents of 4 the small box is 1, 2, 1 and its narrowest half-width is 1: a point
  // found 0.8 away stands, one 1.3 away leads to the wide search. Detour also reports success when
  // it finds nothing, hence the test of ref.
  if (near != halfExtents &&
      dtStatusSucceed(query_->findNearestPoly(F(point), F(near), &filter, &ref, F(nearest))) && ref &&
      glm::length(nearest - point) <= std::min(near.x, std::min(near.y, near.z)))
    return ref;
  // Clears what the small box may have found, so a rejected answer can't be returned by mistake.
  ref = 0;
  if (dtStatusFailed(query_->findNearestPoly(F(point), F(halfExtents), &filter, &ref, F(nearest)))) return 0;
  return ref;
}

bool NavMeshData::SamplePosition(const glm::vec3& point, float maxDistance, NavMeshHit& hit) const {
  hit = NavMeshHit{};
  if (!(maxDistance >= 0.f) || !std::isfinite(point.x + point.y + point.z)) return false;
  glm::vec3 nearest;
  dtPolyRef ref = FindNearest(point, glm::vec3(maxDistance), nearest);
  if (!ref) return false;
  glm::vec3 d = nearest - point;
  float distance = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  // The search box reaches further at its corners than maxDistance: with a limit of 1, a point 0.8
  // away on both x and z is in the box but 1.13 away.
  if (distance > maxDistance) return false;
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  mesh_->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
  hit.position = nearest;
  hit.normal = glm::vec3(0.f, 1.f, 0.f);
  hit.distance = distance;
  // Undoes the plus one in the stored area byte, so byte 1 is area 0.
  hit.area = static_cast<int>(poly->getArea()) - 1;
  hit.hit = true;
  return true;
}

// Finds a corridor of polygons first, then pulls it straight into corners. Invalid leaves corners
// empty.
NavMeshPathStatus NavMeshData::CalculatePath(const glm::vec3& from, const glm::vec3& to,
                                             std::vector<glm::vec3>& corners) const {
  corners.clear();
  // Ends are taken to the mesh from a few metres away, as agents' destinations are.
  const glm::vec3 extents(4.f, 4.f, 4.f);
  glm::vec3 start, end;
  dtPolyRef startRef = FindNearest(from, extents, start);
  dtPolyRef endRef = FindNearest(to, extents, end);
  if (!startRef || !endRef) return NavMeshPathStatus::Invalid;
  const dtQueryFilter& filter = Filter();
  std::vector<dtPolyRef>& path = pathScratch_;
  path.resize(kMaxPath);
  int count = 0;
  dtStatus status =
      query_->findPath(startRef, endRef, F(start), F(end), &filter, path.data(), &count, kMaxPath);
  if (dtStatusFailed(status) || count == 0) return NavMeshPathStatus::Invalid;
  bool partial = path[count - 1] != endRef || dtStatusDetail(status, DT_PARTIAL_RESULT);
  // The goal was not reached, so the end moves to the closest point on the last polygon that was;
  // otherwise the corners would aim at a place outside the corridor.
  if (path[count - 1] != endRef) query_->closestPointOnPoly(path[count - 1], F(end), F(end), nullptr);
  std::vector<glm::vec3>& points = cornerScratch_;
  points.resize(kMaxCorners);
  int pointCount = 0;
  query_->findStraightPath(F(start), F(end), path.data(), count, F(points[0]), nullptr, nullptr, &pointCount,
                           kMaxCorners);
  corners.assign(points.begin(), points.begin() + pointCount);
  return partial ? NavMeshPathStatus::Partial : NavMeshPathStatus::Complete;
}

// The ray runs from the snapped start rather than from `from` itself. When Detour can't cast it,
// it counts as stopped at that start.
bool NavMeshData::Raycast(const glm::vec3& from, const glm::vec3& to, NavMeshHit& hit) const {
  hit = NavMeshHit{};
  glm::vec3 start;
  dtPolyRef startRef = FindNearest(from, glm::vec3(1.f, 2.f, 1.f), start);
  if (!startRef) {
    // A ray that starts off the mesh is stopped where it starts.
    hit.position = from;
    hit.hit = true;
    return true;
  }
  const dtQueryFilter& filter = Filter();
  float t = 0;
  glm::vec3 normal(0.f);
  std::vector<dtPolyRef>& visited = pathScratch_;
  visited.resize(kMaxPath);
  int visitedCount = 0;
  if (dtStatusFailed(query_->raycast(startRef, F(start), F(to), &filter, &t, F(normal), visited.data(),
                                     &visitedCount, kMaxPath))) {
    hit.position = start;
    hit.hit = true;
    return true;
  }
  // Detour gives t as a fraction of the ray, and a huge value when nothing stopped it. A t of 0.25
  // on a 10 metre ray stops it 2.5 metres along.
  bool blocked = t <= 1.f;
  glm::vec3 stop = blocked ? start + (to - start) * t : to;
  if (visitedCount > 0) {
    float height = stop.y;
    // Detour casts in the horizontal plane, so the height is read from the last polygon crossed;
    // if that fails, the height on the straight line stays.
    if (dtStatusSucceed(query_->getPolyHeight(visited[visitedCount - 1], F(stop), &height))) stop.y = height;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    mesh_->getTileAndPolyByRefUnsafe(visited[visitedCount - 1], &tile, &poly);
    hit.area = static_cast<int>(poly->getArea()) - 1;
  }
  hit.position = stop;
  hit.normal = blocked ? normal : glm::vec3(0.f);
  glm::vec3 d = stop - start;
  // Horizontal length only, unlike SamplePosition, whose distance includes height.
  hit.distance = std::sqrt(d.x * d.x + d.z * d.z);
  hit.hit = blocked;
  return blocked;
}

// Adds up the distances between corners, height included. Corners (0,0,0), (3,0,4) and (3,0,10)
// give 0 + 5 + 6 = 11, the first being the start itself.
float NavMeshData::PathLength(const glm::vec3& start, const glm::vec3& end, const PolyRef* polygons,
                              int count) const {
  if (count <= 0) return 0.f;
  std::vector<glm::vec3>& points = cornerScratch_;
  points.resize(kMaxCorners);
  int pointCount = 0;
  query_->findStraightPath(F(start), F(end), polygons, count, F(points[0]), nullptr, nullptr, &pointCount,
                           kMaxCorners);
  float length = 0.f;
  glm::vec3 previous = start;
  for (int i = 0; i < pointCount; ++i) {
    glm::vec3 d = points[i] - previous;
    length += std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    previous = points[i];
  }
  // A path cut short by the corner limit still counts the rest as a straight line.
  if (pointCount == kMaxCorners) {
    glm::vec3 d = end - previous;
    length += std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
  }
  return length;
}

}  // namespace tps
