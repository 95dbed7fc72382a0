#pragma once
#include <string>
#include <vector>

namespace tps {

class NavHash;

/// What a navigation mesh is built for: the agent's size and reach, and the voxel size of the build.
struct NavMeshSettings {
  float agentRadius = 0.5f;
  float agentHeight = 2.f;
  /// The highest step an agent walks up.
  float maxClimb = 0.4f;
  /// The steepest walkable slope, in degrees.
  float maxSlope = 45.f;
  /// Horizontal voxel size; smaller follows walls closer and builds slower. Voxels are half as tall.
  float cellSize = 0.2f;

  /// These settings kept within workable ranges; each correction is described in `corrections`.
  NavMeshSettings Checked(std::vector<std::string>& corrections) const;
  float cellHeight() const { return cellSize * 0.5f; }
  void AddTo(NavHash& hash) const;
};

}  // namespace tps
