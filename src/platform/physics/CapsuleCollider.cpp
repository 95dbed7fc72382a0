/*
 * Registers the capsule's fields for reflection and copies them into a ColliderShape. `direction`
 * travels as `axis`, and `size` keeps its default because a capsule does not use it.
 */
#include "platform/physics/CapsuleCollider.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(CapsuleCollider, Collider) {
  type.Field("radius", &CapsuleCollider::radius);
  type.Field("height", &CapsuleCollider::height);
  type.Field("direction", &CapsuleCollider::direction);
}

ColliderShape CapsuleCollider::Shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Capsule;
  shape.center = center;
  shape.radius = radius;
  shape.height = height;
  shape.axis = direction;
  return shape;
}

}  // namespace tps
