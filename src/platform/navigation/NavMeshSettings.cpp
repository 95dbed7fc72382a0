/*
 * Turns raw agent and voxel settings into values the mesh build can use, reporting each change as
 * text, and feeds settings to a hash.
 */
#include "platform/navigation/NavMeshSettings.h"

#include <algorithm>
#include <cmath>

#include "platform/navigation/NavHash.h"

namespace tps {
namespace {
void Keep(float& value, float low, float high, float fallback, const char* name,
          std::vector<std::string>& out) {
  float kept = std::isfinite(value) ? std::clamp(value, low, high) : fallback;
  // NaN and infinity take the finite fallback, which differs from them, so they are reported like
  // a value out of range.
  if (kept == value) return;
  out.push_back(std::string(name) + " " + std::to_string(value) + " is outside " + std::to_string(low) +
                ".." + std::to_string(high) + "; using " + std::to_string(kept));
  value = kept;
}
}  // namespace

NavMeshSettings NavMeshSettings::Checked(std::vector<std::string>& corrections) const {
  NavMeshSettings s = *this;
  Keep(s.cellSize, 0.02f, 2.f, 0.2f, "cellSize", corrections);
  Keep(s.agentRadius, 0.f, 10.f, 0.5f, "agentRadius", corrections);
  // Later bounds use values checked above, so the order matters: cellSize 5 becomes 2, and an
  // agentHeight of 1 is then raised to 2.
  Keep(s.agentHeight, s.cellSize, 20.f, 2.f, "agentHeight", corrections);
  Keep(s.maxClimb, 0.f, s.agentHeight, 0.4f, "maxClimb", corrections);
  Keep(s.maxSlope, 0.f, 89.f, 45.f, "maxSlope", corrections);
  return s;
}

void NavMeshSettings::AddTo(NavHash& hash) const {
  for (float v : {agentRadius, agentHeight, maxClimb, maxSlope, cellSize}) hash.Add(v);
}

}  // namespace tps
