#pragma once
#include "platform/physics/Collider.h"

namespace tps {

/// A box of `size` (full extents, before the object's scale) around `center`.
class BoxCollider : public Collider {
  TPS_TYPE(BoxCollider)
 public:
  glm::vec3 size{1.f};

  ColliderShape Shape() const override;
};

}  // namespace tps
