#pragma once
// Rays against the primitive shapes (boxes, spheres, capsules) worked out exactly. Bullet tests a ray
// against any convex shape with its general GJK cast, which costs some fifteen thousand instructions a
// test; a ray through a level of boxes and capsules meets several. Internal to the physics folder.
#include <btBulletDynamicsCommon.h>

namespace tps {

class RayShapes {
 public:
  enum class Outcome { NotPrimitive, Miss, Hit };

  /// The ray from `from` to `to` against `shape` placed at `where`: where it first enters the shape
  /// (a fraction of the ray) and the outward normal there, in world space. A ray that starts inside
  /// misses, as Bullet's cast does. Shapes other than unscaled boxes, spheres and capsules:
  /// NotPrimitive, for Bullet to test.
  static Outcome Cast(const btCollisionShape& shape, const btTransform& where, const btVector3& from,
                      const btVector3& to, btScalar& fraction, btVector3& normal);
};

}  // namespace tps
