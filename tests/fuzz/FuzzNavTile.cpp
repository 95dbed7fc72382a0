// Navigation tiles as the cache in the player's data folder hands them over: checked, then read by
// Detour and queried when they pass.
#include <cstring>

#include <glm/gtc/matrix_transform.hpp>

#include "FuzzTarget.h"
#include "platform/navigation/NavGeometry.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavMeshHit.h"
#include "platform/navigation/NavMeshSettings.h"

namespace tps::fuzz {

// A floor with a wall across it and a ramp: a small tile that has every section.
std::vector<std::string> MadeSeeds() {
  NavGeometry geometry;
  const unsigned char walkable = NavGeometry::WalkableArea(0);
  geometry.AddBox(glm::mat4(1.f), glm::vec3(0.f, -0.5f, 0.f), glm::vec3(20.f, 1.f, 20.f), walkable);
  geometry.AddBox(glm::mat4(1.f), glm::vec3(0.f, 1.f, 0.f), glm::vec3(1.f, 2.f, 12.f), NavGeometry::kBlocked);
  geometry.AddRamp(glm::mat4(1.f), glm::vec3(6.f, 0.5f, 6.f), glm::vec3(3.f, 1.f, 5.f), walkable);
  std::vector<uint8_t> tile;
  std::string error;
  if (!NavMeshBuilder::Build(geometry, NavMeshSettings{}, tile, error)) return {};
  return {std::string(tile.begin(), tile.end())};
}

}  // namespace tps::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  tps::fuzz::QuietEngine();
  const std::vector<uint8_t> tile(data, data + size);
  std::string error;
  const auto mesh = tps::NavMeshData::Create(tile, error);
  if (!mesh) return 0;
  tps::NavMeshHit hit;
  mesh->SamplePosition({-6.f, 0.f, 0.f}, 4.f, hit);
  mesh->Raycast({-6.f, 0.f, 0.f}, {6.f, 0.f, 3.f}, hit);
  glm::vec3 nearest;
  mesh->FindNearest({6.f, 1.f, 6.f}, {2.f, 2.f, 2.f}, nearest);
  mesh->polygonCount();
  return 0;
}
