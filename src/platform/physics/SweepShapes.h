#pragma once
// Balls and capsules swept against the primitive shapes (boxes, spheres, capsules), worked out exactly.
// Bullet sweeps one convex shape against another by conservative advancement over GJK distances, some
// fifteen thousand instructions a pair; the character motors sweep their capsules several times a frame.
// Internal to the physics folder.
#include <btBulletDynamicsCommon.h>

namespace tps {

class SweepShapes {
 public:
  enum class Outcome { NotPrimitive, Miss, Hit };

  /// The caster: a segment from `a` to `b` (a ball when they meet) rounded by `radius`, in world space.
  struct Caster {
    btVector3 a;
    btVector3 b;
    btScalar radius;
  };

  /// Reads a ball or capsule shape placed at `where` as a caster; false for any other shape.
  static bool CasterOf(const btConvexShape& shape, const btTransform& where, Caster& caster);

  /// The caster moved by `motion` against `shape` placed at `where`, both with Bullet's margins: the
  /// fraction of the motion at first touch, the shape's outward normal there and the touching point on
  /// its surface, in world space. Shapes other than unscaled boxes, spheres and capsules, and casters
  /// that start inside the shape (Bullet's penetration answer holds there): NotPrimitive.
  static Outcome Cast(const btCollisionShape& shape, const btTransform& where, const Caster& caster,
                      const btVector3& motion, btScalar& fraction, btVector3& normal, btVector3& point);
};

}  // namespace tps
