#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshSettings.h"

namespace tps {

/// Turns static triangles into a navigation mesh tile with Recast: voxelize, keep what an agent of the
/// settings' size can stand on, and trace it into convex polygons. Same input, same bytes.
class NavMeshBuilder {
 public:
  /// The mesh as Detour tile data; false with the reason (and a fix where there is one) when nothing
  /// walkable came out or the level is too big for one tile at this cell size.
  static bool Build(const NavGeometry& geometry, const NavMeshSettings& settings, std::vector<uint8_t>& tile,
                    std::string& error);
};

}  // namespace tps
