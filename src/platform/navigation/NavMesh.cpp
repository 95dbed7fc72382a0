/*
 * Answers navigation queries for the current world by choosing a surface and passing the question
 * to its mesh data. SurfaceAt makes that choice for the sampling, path and ray queries, building
 * surfaces on demand. Area costs are kept apart in one table shared by the whole program, with a
 * version number that tells readers when it changed.
 */
#include "platform/navigation/NavMesh.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "platform/core/World.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/Navigation.h"

namespace tps {
namespace {
constexpr int kAreas = 63;
// Built on first use, so it is ready even for a call made during static initialisation.
std::array<float, kAreas>& AreaCosts() {
  static std::array<float, kAreas> costs = [] {
    std::array<float, kAreas> all;
    all.fill(1.f);
    return all;
  }();
  return costs;
}
uint64_t costVersion = 0;
}  // namespace

NavMeshSurface* NavMesh::SurfaceAt(const glm::vec3& point, float maxDistance, glm::vec3* nearest) {
  NavMeshSurface* best = nullptr;
  float bestDistance = 0.f;
  for (NavMeshSurface* surface : Navigation::Surfaces(World::CurrentOrNull())) {
    // A surface that can't be built is skipped, so the others can still answer.
    if (!surface->EnsureBuilt()) continue;
    NavMeshHit hit;
    if (!surface->data()->SamplePosition(point, maxDistance, hit)) continue;
    // On equal distances the surface listed first wins.
    if (best && hit.distance >= bestDistance) continue;
    best = surface;
    bestDistance = hit.distance;
    if (nearest) *nearest = hit.position;
  }
  return best;
}

bool NavMesh::SamplePosition(const glm::vec3& point, float maxDistance, NavMeshHit& hit) {
  hit = NavMeshHit{};
  NavMeshSurface* surface = SurfaceAt(point, maxDistance);
  return surface && surface->data()->SamplePosition(point, maxDistance, hit);
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, NavMeshPath& path) {
  path = NavMeshPath{};
  // The path runs on the mesh under its start.
  if (NavMeshSurface* surface = SurfaceAt(from, 4.f))
    path.status = surface->data()->CalculatePath(from, to, path.corners);
  // A partial path also counts as found; callers who need to reach the goal must check
  // path.status.
  return path.status != NavMeshPathStatus::Invalid;
}

bool NavMesh::CalculatePath(const glm::vec3& from, const glm::vec3& to, std::vector<glm::vec3>& corners) {
  NavMeshPath path;
  bool found = CalculatePath(from, to, path);
  corners = std::move(path.corners);
  return found;
}

bool NavMesh::Raycast(const glm::vec3& from, const glm::vec3& to, NavMeshHit& hit) {
  hit = NavMeshHit{};
  NavMeshSurface* surface = SurfaceAt(from, 2.f);
  // With no mesh within 2 units of the start, the ray counts as blocked right where it begins.
  if (!surface) {
    hit.position = from;
    hit.hit = true;
    return true;
  }
  return surface->data()->Raycast(from, to, hit);
}

void NavMesh::SetAreaCost(int area, float cost) {
  assert(area >= 0 && area < kAreas && "NavMesh::SetAreaCost: areas are 0..62");
  if (area < 0 || area >= kAreas) return;
  // Costs below 1 are raised and non-finite ones replaced: 0.5 and NaN both store 1, while 3 stays
  // 3.
  AreaCosts()[area] = std::isfinite(cost) ? std::max(cost, 1.f) : 1.f;
  // Goes up even when the stored cost stays the same, so a new version doesn't prove a different
  // cost.
  ++costVersion;
}

uint64_t NavMesh::AreaCostVersion() {
  return costVersion;
}

float NavMesh::GetAreaCost(int area) {
  return area >= 0 && area < kAreas ? AreaCosts()[area] : 1.f;
}

}  // namespace tps
