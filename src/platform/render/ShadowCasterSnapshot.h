#pragma once
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/render/SceneBatches.h"

namespace tps {

/// What the sun's shadow map was last drawn from: the light's matrix and every caster's mesh and model
/// matrix. While none of it changes the map is still right and need not be drawn again.
class ShadowCasterSnapshot {
 public:
  /// True when the map must be drawn again (then remembers this frame's casters).
  bool Changed(const glm::mat4& lightViewProj, const SceneBatches& batches);
  /// Forgets the casters, so the next frame draws the map (a new map, a lost context).
  void Clear() { values_.clear(); }

 private:
  std::vector<float> values_, next_;
};

}  // namespace tps
