#pragma once
#include "platform/core/Color.h"

namespace tps {

/// A procedural pattern over a surface's colour, so large faces are not flat fills: speckled noise (sand,
/// earth), square slabs, bricks in offset rows, planks or panels, and grime in broad patches. The
/// numbers are the lit shader's table rows.
enum class SurfaceDetail { None = 0, Noise = 1, Tiles = 2, Bricks = 3, Planks = 4, Grime = 5 };

/// How a surface looks: its base colour, how rough it is (0 glossy, 1 matte) and how much it glows by
/// itself (0 none, 1 its full colour whatever the light).
struct Material {
  Color color{0.7f, 0.7f, 0.7f, 1.f};
  float roughness = 0.8f;
  float emissive = 0.f;
  SurfaceDetail detail = SurfaceDetail::None;
  /// Metres one unit of the pattern spans (a slab, a course of two bricks, four planks).
  float detailSize = 1.f;
  friend bool operator==(const Material&, const Material&) = default;
};

}  // namespace tps
