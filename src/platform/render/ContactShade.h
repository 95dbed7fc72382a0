#pragma once
#include <glm/vec2.hpp>

#include "platform/core/Component.h"

namespace tps {

/// A soft darkening of the ground where something stands on it: around a footprint of `size` (metres
/// along the object's x and z) at `height` below the object's origin, fading out over `reach` metres.
/// The renderer multiplies it over what is already drawn there in one small pass (a flat ring of 18
/// triangles an object, no texture and one multiply a pixel), so walls, crates and characters sit on
/// the ground instead of floating on it. A footprint of zero is a round blob (a character's feet).
class ContactShade : public Component {
  TPS_TYPE(ContactShade)
 public:
  glm::vec2 size{0.f};
  float height = 0.f;
  float reach = 0.6f;
  /// How dark the ground gets at the footprint's edge: 0 not at all, 1 black.
  float strength = 0.45f;

  ~ContactShade() override;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tps
