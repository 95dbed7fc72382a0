/*
 * Gives a scene its navigation mesh and the crowd that moves on it. Build gathers geometry from
 * the registered sources, hashes it with the corrected settings into a key, and tries the scene's
 * baked file, then the disk cache, then a fresh build. Start and EnsureBuilt trigger this at most
 * once until the surface is disabled, while BuildNavMesh forces it. RemoveData takes everything
 * down again, agents first.
 */
#include "platform/navigation/NavMeshSurface.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/device/Log.h"
#include "platform/navigation/NavCrowd.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavGeometrySource.h"
#include "platform/navigation/NavHash.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBake.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/Navigation.h"
#include "platform/reflect/Reflect.h"

namespace tps {
namespace {
// Part of every cache key: raised when the builder's output for the same input changes.
constexpr uint64_t kBuildVersion = 1;
}  // namespace

TPS_REFLECT(NavMeshSurface, Behaviour) {
  type.Field("agentRadius", &NavMeshSurface::agentRadius);
  type.Field("agentHeight", &NavMeshSurface::agentHeight);
  type.Field("maxClimb", &NavMeshSurface::maxClimb);
  type.Field("maxSlope", &NavMeshSurface::maxSlope);
  type.Field("cellSize", &NavMeshSurface::cellSize);
  type.Property("isBuilt", &NavMeshSurface::isBuilt);
  type.Property("builtFromCache", &NavMeshSurface::builtFromCache);
  type.Property("builtFromBake", &NavMeshSurface::builtFromBake);
  type.Property("buildCount", &NavMeshSurface::buildCount);
  type.Property("polygonCount", &NavMeshSurface::polygonCount);
  type.Operation("BuildNavMesh", &NavMeshSurface::BuildNavMesh);
  type.Operation("RemoveData", &NavMeshSurface::RemoveData);
}

NavMeshSurface::NavMeshSurface() = default;

NavMeshSurface::~NavMeshSurface() {
  RemoveData();
  Navigation::Remove(*this);
}

void NavMeshSurface::Start() {
  EnsureBuilt();
}

void NavMeshSurface::OnEnable() {
  Navigation::Add(*this);
}

// Clearing tried_ lets EnsureBuilt build again once the surface is enabled.
void NavMeshSurface::OnDisable() {
  RemoveData();
  tried_ = false;
  Navigation::Remove(*this);
}

NavMeshSettings NavMeshSurface::settings() const {
  return NavMeshSettings{agentRadius, agentHeight, maxClimb, maxSlope, cellSize};
}

int NavMeshSurface::polygonCount() const {
  return data_ ? data_->polygonCount() : 0;
}

// tried_ is set even when a build fails, so repeated calls don't repeat a costly failure; they
// just return false.
bool NavMeshSurface::EnsureBuilt() {
  if (!tried_ && isActiveAndEnabled()) Build();
  return data_ != nullptr;
}

// The old data has to go first: Build runs the builder only while data_ is null, so a leftover
// mesh could survive the rebuild.
void NavMeshSurface::BuildNavMesh() {
  RemoveData();
  Build();
}

void NavMeshSurface::RemoveData() {
  // The order matters: agents let go of the surface while its crowd still exists, and the crowd
  // goes before the mesh it was made on.
  for (NavMeshAgent* agent : Navigation::AllAgents()) agent->Detach(*this);
  crowd_.reset();
  data_.reset();
  fromCache_ = false;
  fromBake_ = false;
}

// The caller must have checked that the object is in a scene. The corrected settings are hashed,
// not the raw ones, so raw values that are corrected to the same result share a key.
uint64_t NavMeshSurface::Collect(NavGeometry& geometry, NavMeshSettings& checked) const {
  for (const NavGeometrySource* source : NavGeometrySource::All())
    source->Collect(*gameObject().scene(), geometry);
  std::vector<std::string> corrections;
  checked = settings().Checked(corrections);
  for (const std::string& correction : corrections)
    Log::Warning("navigation: " + Describe() + ": " + correction + " (fix the surface's settings)");
  NavHash hash;
  hash.Add(kBuildVersion);
  checked.AddTo(hash);
  geometry.AddTo(hash);
  return hash.value();
}

// Builds a tile for the caller without touching this surface's own mesh, crowd or the cache. The
// key is set even when the builder then fails, but not when there is no scene.
bool NavMeshSurface::Bake(uint64_t& key, std::vector<uint8_t>& tile, std::string& error) const {
  if (!gameObject().scene()) {
    error = Describe() + " is in no scene";
    return false;
  }
  NavGeometry geometry;
  NavMeshSettings checked;
  key = Collect(geometry, checked);
  return NavMeshBuilder::Build(geometry, checked, tile, error);
}

// Needs key_ set and a scene present. On success data_ is already made; on any failure it stays
// null and Build moves on to the cache. Problems are logged here, so Build doesn't report them
// again.
bool NavMeshSurface::LoadBake(std::vector<uint8_t>& tile) {
  const std::string& sceneFile = gameObject().scene()->file();
  if (sceneFile.empty()) return false;
  const std::filesystem::path file = NavMeshBake::FileFor(sceneFile);
  std::string reason;
  switch (NavMeshBake::Find(file, key_, tile, reason)) {
    case NavMeshBake::Lookup::Missing:
      return false;
    // A sound bake with another key is expected after a level edit, hence an info line and not an
    // error.
    case NavMeshBake::Lookup::Stale:
      Log::Info("navigation: " + file.string() +
                " was baked from other geometry or settings; the mesh is built and cached instead");
      return false;
    case NavMeshBake::Lookup::Damaged:
      Log::Error("navigation: " + reason + "; the mesh is built and cached instead");
      return false;
    case NavMeshBake::Lookup::Found:
      break;
  }
  data_ = NavMeshData::Create(tile, reason);
  if (!data_) {
    Log::Error("navigation: " + file.string() + ": " + reason + "; the mesh is built and cached instead");
    return false;
  }
  fromBake_ = true;
  return true;
}

void NavMeshSurface::Build() {
  tried_ = true;
  Scene* scene = gameObject().scene();
  if (!scene) return;
  NavGeometry geometry;
  NavMeshSettings checked;
  key_ = Collect(geometry, checked);

  std::vector<uint8_t> tile;
  std::string reason;
  // A loaded bake skips the cache altogether. Cached bytes still have to be accepted by Detour
  // before they count.
  if (!LoadBake(tile) && NavMeshCache::Load(key_, tile, reason)) {
    data_ = NavMeshData::Create(tile, reason);
    if (!data_) reason = NavMeshCache::FileFor(key_).string() + ": " + reason;
  }
  // A plain cache miss leaves no reason and stays quiet; this speaks up when a cached file was
  // there but could not be used.
  if (!reason.empty()) Log::Warning("navigation: " + reason + "; building the mesh again");
  fromCache_ = data_ != nullptr && !fromBake_;
  if (!data_) {
    std::string error;
    if (!NavMeshBuilder::Build(geometry, checked, tile, error)) {
      Log::Error("navigation: " + Describe() + " has no navigation mesh: " + error);
      return;
    }
    // Counts tiles the builder produced, so loads from a bake or the cache leave it unchanged.
    ++builds_;
    data_ = NavMeshData::Create(tile, error);
    if (!data_) {
      Log::Error("navigation: " + Describe() + " has no navigation mesh: " + error);
      return;
    }
    // Saved only after Detour accepted the tile. A failed save costs a rebuild next time, but the
    // mesh is used all the same.
    if (!NavMeshCache::Save(key_, tile, reason))
      Log::Warning("navigation: the mesh is not cached: " + reason +
                   " (set TPS_NAV_CACHE_DIR to a writable folder)");
  }
  // The crowd's radius is at least 1: an agent radius of 0.5 gives 1, and 1.5 stays 1.5.
  crowd_ = std::make_unique<NavCrowd>(*data_, std::max(checked.agentRadius, 1.f));
  if (!crowd_->ok()) {
    Log::Error("navigation: " + Describe() + ": no memory for its crowd; its agents stand still");
    // Only the crowd is dropped; the mesh stays, so EnsureBuilt still returns true.
    crowd_.reset();
  }
}

}  // namespace tps
