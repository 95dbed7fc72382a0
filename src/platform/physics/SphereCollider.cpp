/*
 * Describes the sphere with its radius unscaled; ShapeFactory applies the object's scale when it
 * builds the Bullet shape.
 */
#include "platform/physics/SphereCollider.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(SphereCollider, Collider) {
  type.Field("radius", &SphereCollider::radius);
}

ColliderShape SphereCollider::Shape() const {
  ColliderShape shape;
  shape.kind = ColliderShape::Kind::Sphere;
  shape.center = center;
  shape.radius = radius;
  return shape;
}

}  // namespace tps
