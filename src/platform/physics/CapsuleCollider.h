#pragma once
#include "platform/physics/Collider.h"

namespace tps {

/// A capsule around `center`, `height` long from cap to cap along `direction` (0 x, 1 y, 2 z). The
/// characters' shape.
class CapsuleCollider : public Collider {
  TPS_TYPE(CapsuleCollider)
 public:
  float radius = 0.5f;
  float height = 2.f;
  int direction = 1;

  ColliderShape Shape() const override;
};

}  // namespace tps
