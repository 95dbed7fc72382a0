/*
 * Tells whether the shadow map must be drawn again, by flattening the light matrix and the shadow
 * batches into floats and comparing them with the last differing set. Colours are left out, as
 * they do not affect depth.
 */
#include "platform/render/ShadowCasterSnapshot.h"

#include <glm/gtc/type_ptr.hpp>

namespace tps {

bool ShadowCasterSnapshot::Changed(const glm::mat4& lightViewProj, const SceneBatches& batches) {
  next_.clear();
  const float* light = glm::value_ptr(lightViewProj);
  next_.insert(next_.end(), light, light + 16);
  const auto& instances = batches.Instances();
  for (const Batch& b : batches.ShadowBatches()) {
    next_.push_back(static_cast<float>(b.mesh.shape));
    next_.push_back(static_cast<float>(b.mesh.aspectStep));
    next_.push_back(static_cast<float>(b.count));
    for (uint32_t i = b.first; i < b.first + b.count; ++i) {
      const float* model = glm::value_ptr(instances[i].model);
      next_.insert(next_.end(), model, model + 16);
    }
  }
  // The comparison is exact, so the smallest movement counts as a change.
  if (next_ == values_) return false;
  // The new state becomes the reference at once, so a caller told true must draw the map; the next
  // call will not repeat it.
  values_.swap(next_);
  return true;
}

}  // namespace tps
