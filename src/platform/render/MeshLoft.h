#pragma once
#include <span>

#include <glm/vec3.hpp>

#include "platform/render/SkinnedMeshData.h"

namespace tps {

/// One cross-section of a lofted part: an ellipse around `centre` (radius `rx` across the part's side
/// axis, `rz` across the other), the bones it follows and how it is coloured.
struct LoftRing {
  glm::vec3 centre;
  float rx;
  float rz;
  SkinBone bone;
  SkinBone second = SkinBone::Hips;
  float weight = 1.f;  // of `bone`; the rest goes to `second`
  SkinRegion region = SkinRegion::Material;
  float shade = 1.f;
};

/// Adds a smooth tube through `rings` (at least two), each ring perpendicular to the line through its
/// neighbours, with `segments` corners a ring; the ends are closed with a point when asked. `side` is
/// the axis `rx` lies along (turned square to the tube). Normals are smoothed across the tube.
void Loft(SkinnedMeshData& mesh, std::span<const LoftRing> rings, int segments, glm::vec3 side, bool capStart,
          bool capEnd);

}  // namespace tps
