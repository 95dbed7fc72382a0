#pragma once
#include "platform/core/Color.h"

namespace tps {

/// How a surface looks: its base colour, how rough it is (0 glossy, 1 matte) and how much it glows by
/// itself (0 none, 1 its full colour whatever the light).
struct Material {
  Color color{0.7f, 0.7f, 0.7f, 1.f};
  float roughness = 0.8f;
  float emissive = 0.f;
  friend bool operator==(const Material&, const Material&) = default;
};

}  // namespace tps
