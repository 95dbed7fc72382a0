/*
 * Turns level triangles into the bytes of a single Detour tile, using Recast for the geometry.
 * Build runs a fixed chain in which each stage reads the one before: voxel grid, compact grid,
 * regions, outlines, polygons, height detail, then Detour's packed data. A stage that fails ends
 * the build with false and a message in `error`, and `tile` stays empty. BuildContext is passed to
 * the Recast stages so that Fail can add Recast's own words to that message.
 */
#include "platform/navigation/NavMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

namespace tps {
namespace {

/// Keeps Recast's last error, so the build can say why it stopped.
class BuildContext : public rcContext {
 public:
  // Passing true switches on logging, without which doLog would not be called; the timers are not
  // needed.
  BuildContext() : rcContext(true) { enableTimer(false); }
  std::string lastError;

 protected:
  void doLog(const rcLogCategory category, const char* message, const int length) override {
    if (category == RC_LOG_ERROR) lastError.assign(message, static_cast<size_t>(length));
  }
};

// Recast's objects have to go back through their own free functions, not `delete`. The overload is
// picked by pointer type, so each early return in Build releases whatever has been made so far.
struct RecastDeleter {
  void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
  void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
  void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
  void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
  void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using Owned = std::unique_ptr<T, RecastDeleter>;

// A polygon agents may walk on; the only flag for now.
constexpr unsigned short kWalkFlag = 1;
// Recast keeps cell indices in 16 bits.
constexpr int kMaxCells = 32000;

// Returns false in every case, so a stage can report and leave in one statement.
bool Fail(std::string& error, const std::string& what, const BuildContext& ctx) {
  error = what;
  if (!ctx.lastError.empty()) error += " (" + ctx.lastError + ")";
  return false;
}

bool NothingWalkable(std::string& error, const NavMeshSettings& settings) {
  error = "nothing is walkable for an agent of radius " + std::to_string(settings.agentRadius) +
          " and height " + std::to_string(settings.agentHeight) +
          " (mark floors walkable, or make room for the agent)";
  return false;
}

}  // namespace

bool NavMeshBuilder::Build(const NavGeometry& geometry, const NavMeshSettings& settings,
                           std::vector<uint8_t>& tile, std::string& error) {
  tile.clear();
  glm::vec3 min, max;
  if (!geometry.Bounds(min, max)) {
    error = "there is no static geometry (mark the level's floors with NavMeshSource)";
    return false;
  }
  BuildContext ctx;
  rcConfig cfg{};
  cfg.cs = settings.cellSize;
  cfg.ch = settings.cellHeight();
  cfg.walkableSlopeAngle = settings.maxSlope;
  // Lengths become whole cells, rounded to the cautious side: height and radius up, climb down.
  // With cells 0.25 high, a height of 1.9 is 7.6 cells and becomes 8, while a climb of 0.4 is 1.6
  // cells and becomes 1. With cells 0.2 wide, a radius of 0.5 becomes 3.
  cfg.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / cfg.ch));
  cfg.walkableClimb = static_cast<int>(std::floor(settings.maxClimb / cfg.ch));
  cfg.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / cfg.cs));
  cfg.maxEdgeLen = static_cast<int>(12.f / cfg.cs);
  cfg.maxSimplificationError = 1.3f;
  // Region areas are counted in cells, so their real size follows cellSize: at 0.25, 64 cells
  // cover 4 square metres. Isolated regions below the minimum are dropped, and those below the
  // merge size are joined to a neighbour where possible.
  cfg.minRegionArea = 8 * 8;
  cfg.mergeRegionArea = 20 * 20;
  // Six is also the most vertices Detour accepts in a polygon.
  cfg.maxVertsPerPoly = 6;
  cfg.detailSampleDist = cfg.cs * 6.f;
  cfg.detailSampleMaxError = cfg.ch;
  for (int i = 0; i < 3; ++i) {
    cfg.bmin[i] = min[i];
    cfg.bmax[i] = max[i];
  }
  // Room above the highest floor for an agent's height.
  cfg.bmax[1] += settings.agentHeight;
  // Measured before Recast turns the sizes into ints, where far-away or broken positions would wrap.
  const double cellsAcross = (static_cast<double>(cfg.bmax[0]) - cfg.bmin[0]) / cfg.cs;
  const double cellsDeep = (static_cast<double>(cfg.bmax[2]) - cfg.bmin[2]) / cfg.cs;
  const double cellsHigh = (static_cast<double>(cfg.bmax[1]) - cfg.bmin[1]) / cfg.ch;
  // This has to come before the size limits: a NaN compares false with everything and would slip
  // through them.
  if (!std::isfinite(cellsAcross) || !std::isfinite(cellsDeep) || !std::isfinite(cellsHigh)) {
    error = "the level's geometry has positions that are not numbers or are infinite";
    return false;
  }
  // The extra cell leaves room for rcCalcGridSize rounding to the nearest whole cell. The message
  // caps each count at 1e15 because converting a double too large for long long is undefined.
  if (cellsAcross + 1 > kMaxCells || cellsDeep + 1 > kMaxCells || cellsHigh > 0xffff) {
    error = "the level spans " + std::to_string(static_cast<long long>(std::min(cellsAcross, 1e15))) + " x " +
            std::to_string(static_cast<long long>(std::min(cellsDeep, 1e15))) + " x " +
            std::to_string(static_cast<long long>(std::min(cellsHigh, 1e15))) +
            " cells, more than one tile holds (raise cellSize, or move stray geometry back into the level)";
    return false;
  }
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  Owned<rcHeightfield> solid(rcAllocHeightfield());
  if (!solid || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return Fail(error, "out of memory for the voxel grid", ctx);
  // A copy, because the next call overwrites the area of each triangle steeper than the slope
  // limit. Those triangles are still rasterized below, so they block the way without being
  // walkable.
  std::vector<unsigned char> areas = geometry.areas();
  rcClearUnwalkableTriangles(&ctx, cfg.walkableSlopeAngle, geometry.vertices().data(), geometry.vertexCount(),
                             geometry.triangles().data(), geometry.triangleCount(), areas.data());
  if (!rcRasterizeTriangles(&ctx, geometry.vertices().data(), geometry.vertexCount(),
                            geometry.triangles().data(), areas.data(), geometry.triangleCount(), *solid,
                            cfg.walkableClimb))
    return Fail(error, "could not voxelize the geometry", ctx);
  // This filter goes first: it makes low obstacles such as kerbs walkable when they are within the
  // climb of the floor beside them, and would undo the next two, which take walkability away at
  // ledges and under low ceilings.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  Owned<rcCompactHeightfield> chf(rcAllocCompactHeightfield());
  if (!chf || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return Fail(error, "could not compact the voxel grid", ctx);
  // Nothing below reads the voxel grid, so its memory is given back before the later stages
  // allocate theirs.
  solid.reset();
  // Pulls the floor back from walls and drops by the agent's radius, so an agent's centre may
  // stand anywhere on the mesh. Passages narrower than the agent vanish here.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf))
    return Fail(error, "could not erode by the radius", ctx);
  // rcBuildRegions grows its regions from this field, so it must be built first. The border size
  // of 0 passed there fits a lone tile with no neighbours to join.
  if (!rcBuildDistanceField(&ctx, *chf)) return Fail(error, "could not build the distance field", ctx);
  if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea))
    return Fail(error, "could not split the floor into regions", ctx);

  Owned<rcContourSet> contours(rcAllocContourSet());
  if (!contours || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours))
    return Fail(error, "could not trace the region outlines", ctx);
  // Having no outlines is not a Recast error, so it is caught here to tell the user about floors
  // and agent size.
  if (contours->nconts == 0) return NothingWalkable(error, settings);
  Owned<rcPolyMesh> mesh(rcAllocPolyMesh());
  if (!mesh || !rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *mesh))
    return Fail(error, "could not build polygons (raise cellSize if the level is large)", ctx);
  Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
  if (!detail ||
      !rcBuildPolyMeshDetail(&ctx, *mesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail))
    return Fail(error, "could not build the height detail", ctx);
  if (mesh->npolys == 0) return NothingWalkable(error, settings);
  // Polygons index their vertices in 16 bits, and 0xffff is kept to mean no vertex.
  if (mesh->nverts >= 0xffff) {
    error = "the mesh has too many vertices for one tile (raise cellSize)";
    return false;
  }
  // Detour's query filter passes over a polygon with no flags set, so without this step no path
  // could use the mesh.
  for (int i = 0; i < mesh->npolys; ++i) mesh->flags[i] = mesh->areas[i] != RC_NULL_AREA ? kWalkFlag : 0;

  // The vertices are still in cells, which is why `cs`, `ch` and the bounds go along to place them
  // in the world. The walkable sizes here are in world units, unlike those in `cfg`. The struct
  // only borrows its arrays, so `mesh` and `detail` must outlive dtCreateNavMeshData.
  dtNavMeshCreateParams params{};
  params.verts = mesh->verts;
  params.vertCount = mesh->nverts;
  params.polys = mesh->polys;
  params.polyAreas = mesh->areas;
  params.polyFlags = mesh->flags;
  params.polyCount = mesh->npolys;
  params.nvp = mesh->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.maxClimb;
  for (int i = 0; i < 3; ++i) {
    params.bmin[i] = mesh->bmin[i];
    params.bmax[i] = mesh->bmax[i];
  }
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  // The tree lets Detour find polygons near a point without testing all of them.
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) {
    error = "Detour refused the polygons (raise cellSize if the level is large)";
    return false;
  }
  // Detour allocated the buffer, so the bytes are copied into the caller's vector and the original
  // goes back through dtFree.
  tile.assign(data, data + size);
  dtFree(data);
  return true;
}

}  // namespace tps
