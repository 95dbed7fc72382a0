#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/navigation/NavMeshSettings.h"

namespace tps {

class NavCrowd;
class NavGeometry;
class NavMeshData;

/// The navigation mesh of its scene: built from the scene's static geometry (NavGeometrySource) with
/// these settings when the scene starts, or loaded from the scene's bake (NavMeshBake) or the cache when
/// that geometry was built before.
/// Agents on it walk in its crowd.
class NavMeshSurface : public Behaviour {
  TPS_TYPE(NavMeshSurface)
 public:
  float agentRadius = 0.5f;
  float agentHeight = 2.f;
  float maxClimb = 0.4f;
  float maxSlope = 45.f;
  float cellSize = 0.2f;

  NavMeshSurface();
  ~NavMeshSurface() override;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  /// Builds or loads the mesh unless that was tried already; true when there is one.
  bool EnsureBuilt();
  /// Collects the geometry again and builds (or loads) its mesh; agents on the old one move over.
  void BuildNavMesh();
  /// Drops the mesh; its agents leave it until there is one again.
  void RemoveData();

  NavMeshSettings settings() const;
  bool isBuilt() const { return data_ != nullptr; }
  /// The mesh came from the cache rather than a build.
  bool builtFromCache() const { return fromCache_; }
  /// The mesh came from the bake shipped beside the scene.
  bool builtFromBake() const { return fromBake_; }
  /// Recast builds this surface has run (cache loads do not count).
  int buildCount() const { return builds_; }
  int polygonCount() const;
  /// The hash of the geometry and settings the mesh was made for.
  uint64_t key() const { return key_; }
  NavMeshData* data() { return data_.get(); }
  /// Builds the mesh of the surface's scene as it stands, for a bake: the key it is found by and the
  /// tile; false with the reason when nothing can be built.
  bool Bake(uint64_t& key, std::vector<uint8_t>& tile, std::string& error) const;
  NavCrowd* crowd() { return crowd_.get(); }

 private:
  void Build();
  /// The geometry and checked settings the mesh is built from, and their key.
  uint64_t Collect(NavGeometry& geometry, NavMeshSettings& checked) const;
  bool LoadBake(std::vector<uint8_t>& tile);

  std::unique_ptr<NavMeshData> data_;
  std::unique_ptr<NavCrowd> crowd_;
  bool tried_ = false;
  bool fromCache_ = false;
  bool fromBake_ = false;
  int builds_ = 0;
  uint64_t key_ = 0;
};

}  // namespace tps
