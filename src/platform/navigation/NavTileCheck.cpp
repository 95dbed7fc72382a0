#include "platform/navigation/NavTileCheck.h"

#include <cmath>
#include <cstring>

#include <DetourCommon.h>
#include <DetourNavMesh.h>

namespace tps {
namespace {

// No tile of ours comes near these; a larger count is damage, and keeps the size sums below in range.
constexpr int kMaxCount = 1 << 22;
// A detail triangle's fourth byte flags, two bits an edge, which of its edges lie on the polygon's outline.
constexpr uint8_t kAnyOutlineEdge =
    DT_DETAIL_EDGE_BOUNDARY | DT_DETAIL_EDGE_BOUNDARY << 2 | DT_DETAIL_EDGE_BOUNDARY << 4;

template <class T>
const T* Section(const uint8_t* data, size_t& at, int count) {
  const T* start = reinterpret_cast<const T*>(data + at);
  at += static_cast<size_t>(dtAlign4(static_cast<int>(sizeof(T)) * count));
  return start;
}

bool Finite(const float* values, size_t count) {
  for (size_t i = 0; i < count; ++i)
    if (!std::isfinite(values[i])) return false;
  return true;
}

// No level comes near a kilometre from the origin; a margin round the bounds allows for rounding.
constexpr float kMaxCoordinate = 100000.f;
constexpr float kMargin = 1.f;

bool Inside(const float* points, size_t count, const dtMeshHeader& header) {
  for (size_t i = 0; i < count; ++i)
    for (int axis = 0; axis < 3; ++axis) {
      const float v = points[3 * i + static_cast<size_t>(axis)];
      if (!(v >= header.bmin[axis] - kMargin && v <= header.bmax[axis] + kMargin)) return false;
    }
  return true;
}

bool Fail(std::string& error, const std::string& what) {
  error = "the navigation tile " + what;
  return false;
}

}  // namespace

bool CheckNavTile(const std::vector<uint8_t>& tile, std::string& error) {
  if (tile.size() < sizeof(dtMeshHeader)) return Fail(error, "is shorter than its header");
  dtMeshHeader header;
  std::memcpy(&header, tile.data(), sizeof header);
  if (header.magic != DT_NAVMESH_MAGIC) return Fail(error, "does not start as one");
  if (header.version != DT_NAVMESH_VERSION) return Fail(error, "is from another Detour version");
  for (int count : {header.polyCount, header.vertCount, header.maxLinkCount, header.detailMeshCount,
                    header.detailVertCount, header.detailTriCount, header.bvNodeCount, header.offMeshConCount,
                    header.offMeshBase})
    if (count < 0 || count > kMaxCount) return Fail(error, "has a count out of range");
  if (header.polyCount == 0 || header.vertCount == 0) return Fail(error, "holds no polygons");
  // Ground polygons come first, each with its detail mesh; the off-mesh links' polygons follow them.
  if (header.offMeshBase + header.offMeshConCount != header.polyCount)
    return Fail(error, "has off-mesh links past its polygons");
  if (header.detailMeshCount != header.offMeshBase)
    return Fail(error, "has a detail mesh per polygon missing");
  if (header.bvQuantFactor <= 0 || !Finite(header.bmin, 3) || !Finite(header.bmax, 3) ||
      !std::isfinite(header.bvQuantFactor) || !std::isfinite(header.walkableHeight) ||
      !std::isfinite(header.walkableRadius) || !std::isfinite(header.walkableClimb))
    return Fail(error, "has bounds that are not numbers");
  for (int axis = 0; axis < 3; ++axis) {
    if (header.bmin[axis] > header.bmax[axis]) return Fail(error, "has its bounds inside out");
    if (std::abs(header.bmin[axis]) > kMaxCoordinate || std::abs(header.bmax[axis]) > kMaxCoordinate)
      return Fail(error, "has bounds farther out than any level");
  }

  // The sections follow the header in Detour's order, each padded to four bytes.
  const uint8_t* data = tile.data();
  size_t at = static_cast<size_t>(dtAlign4(sizeof(dtMeshHeader)));
  const float* verts = Section<float>(data, at, 3 * header.vertCount);
  const dtPoly* polys = Section<dtPoly>(data, at, header.polyCount);
  Section<dtLink>(data, at, header.maxLinkCount);
  const dtPolyDetail* details = Section<dtPolyDetail>(data, at, header.detailMeshCount);
  const float* detailVerts = Section<float>(data, at, 3 * header.detailVertCount);
  const uint8_t* detailTris = Section<uint8_t>(data, at, 4 * header.detailTriCount);
  const dtBVNode* nodes = Section<dtBVNode>(data, at, header.bvNodeCount);
  const dtOffMeshConnection* links = Section<dtOffMeshConnection>(data, at, header.offMeshConCount);
  if (at != tile.size()) return Fail(error, "is not as long as its counts say");
  // Detour measures squared distances to these points; far outside the tile's bounds they overflow, and
  // its nearest-point search then keeps no point at all and reads through a null pointer.
  if (!Inside(verts, static_cast<size_t>(header.vertCount), header) ||
      !Inside(detailVerts, static_cast<size_t>(header.detailVertCount), header))
    return Fail(error, "has positions outside its bounds");

  for (int p = 0; p < header.polyCount; ++p) {
    const dtPoly& poly = polys[p];
    const bool offMesh = p >= header.offMeshBase && p < header.offMeshBase + header.offMeshConCount;
    if (poly.getType() != (offMesh ? DT_POLYTYPE_OFFMESH_CONNECTION : DT_POLYTYPE_GROUND))
      return Fail(error, "has a polygon of the wrong kind");
    if (poly.vertCount < (offMesh ? 2 : 3) || poly.vertCount > DT_VERTS_PER_POLYGON)
      return Fail(error, "has a polygon with a bad corner count");
    for (int v = 0; v < poly.vertCount; ++v) {
      if (poly.verts[v] >= header.vertCount) return Fail(error, "has a corner past its vertices");
      const unsigned short neighbour = poly.neis[v];
      if (!(neighbour & DT_EXT_LINK) && neighbour > header.polyCount)
        return Fail(error, "has a neighbour past its polygons");
      if ((neighbour & DT_EXT_LINK) && (neighbour & 0xff) > 7 && (neighbour & 0xff) != 0xff)
        return Fail(error, "has an outer edge on no side");
    }
    if (offMesh) continue;
    const dtPolyDetail& detail = details[p];
    if (static_cast<uint64_t>(detail.vertBase) + detail.vertCount >
            static_cast<uint64_t>(header.detailVertCount) ||
        static_cast<uint64_t>(detail.triBase) + detail.triCount >
            static_cast<uint64_t>(header.detailTriCount))
      return Fail(error, "has a detail mesh past its arrays");
    // Detour finds the nearest point on a polygon along its outline's detail edges and reads past its
    // data when a polygon has none.
    bool outlined = false;
    for (int t = 0; t < detail.triCount; ++t) {
      const uint8_t* tri = detailTris + 4 * (static_cast<size_t>(detail.triBase) + static_cast<size_t>(t));
      for (int corner = 0; corner < 3; ++corner)
        if (tri[corner] >= poly.vertCount + detail.vertCount)
          return Fail(error, "has a detail triangle past its corners");
      outlined = outlined || (tri[3] & kAnyOutlineEdge) != 0;
    }
    if (!outlined) return Fail(error, "has a polygon without an outline");
  }
  // Walks across edges (paths, rays) trust that a neighbour is a different polygon that holds the same edge
  // the other way round; a graph that breaks that can send a walk round in a circle for ever.
  for (int p = 0; p < header.offMeshBase; ++p) {
    const dtPoly& poly = polys[p];
    for (int v = 0; v < poly.vertCount; ++v) {
      const unsigned short neighbour = poly.neis[v];
      if (neighbour == 0 || (neighbour & DT_EXT_LINK)) continue;
      const int other = neighbour - 1;
      if (other == p || other >= header.offMeshBase) return Fail(error, "has a polygon that borders itself");
      const unsigned short from = poly.verts[v], to = poly.verts[(v + 1) % poly.vertCount];
      const dtPoly& back = polys[other];
      bool mirrored = false;
      for (int w = 0; w < back.vertCount && !mirrored; ++w)
        mirrored =
            back.neis[w] == p + 1 && back.verts[w] == to && back.verts[(w + 1) % back.vertCount] == from;
      if (!mirrored) return Fail(error, "has neighbours that do not share their edge");
    }
  }
  for (int n = 0; n < header.bvNodeCount; ++n) {
    const int index = nodes[n].i;
    if (index >= 0 ? index >= header.polyCount : n - static_cast<int64_t>(index) > header.bvNodeCount)
      return Fail(error, "has a search tree pointing outside itself");
  }
  for (int c = 0; c < header.offMeshConCount; ++c) {
    if (links[c].poly != header.offMeshBase + c || !Finite(links[c].pos, 6) || !std::isfinite(links[c].rad))
      return Fail(error, "has a broken off-mesh link");
  }
  return true;
}

}  // namespace tps
