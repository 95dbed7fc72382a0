#pragma once
#include "platform/physics/Collider.h"

namespace tps {

/// A sphere around `center`; the object's largest scale axis scales the radius.
class SphereCollider : public Collider {
  TPS_TYPE(SphereCollider)
 public:
  float radius = 0.5f;

  ColliderShape Shape() const override;
};

}  // namespace tps
