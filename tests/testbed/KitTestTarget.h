#pragma once
// A stand-in for a collider in the kit's tests: a sphere that the test caster finds along rays, so
// shots resolve without the physics facility.
#include "kit/ShotResolver.h"
#include "platform/core/Behaviour.h"

namespace tps {

class KitTestTarget : public Behaviour {
  TPS_TYPE(KitTestTarget)
 public:
  float radius = 0.5f;

  /// Casts against every active target: the nearest sphere the ray enters within `maxDistance`,
  /// honouring the filter's layer mask and ignored object.
  static bool Cast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                   const QueryFilter& filter, RaycastHit& hit);
  /// Makes ShotResolver use Cast.
  static void Install() { ShotResolver::SetCaster(&KitTestTarget::Cast); }
};

}  // namespace tps
