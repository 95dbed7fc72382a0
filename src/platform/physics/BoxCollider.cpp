/*
 * Registers the box's size for reflection and copies its fields into the ColliderShape that
 * describes it to physics.
 */
#include "platform/physics/BoxCollider.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(BoxCollider, Collider) {
  type.Field("size", &BoxCollider::size);
}

ColliderShape BoxCollider::Shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Box;
  shape.center = center;
  shape.size = size;
  return shape;
}

}  // namespace tps
