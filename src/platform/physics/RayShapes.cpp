/*
 * Intersects a ray with one Bullet box, sphere or capsule in closed form. Cast moves the ray into
 * the shape's local space, picks the test by shape type and turns the resulting normal back to
 * world space. The direction is never normalized, so the t each test finds is already the fraction
 * of the from-to segment. The tests write t and n only on a hit.
 */
#include "platform/physics/RayShapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tps {
namespace {

bool Unscaled(const btCollisionShape& shape) {
  return (shape.getLocalScaling() - btVector3(1, 1, 1)).fuzzyZero();
}

// The ray p + t d (local space, t in [0, 1]) against the box of `half` extents round the origin.
bool Box(const btVector3& p, const btVector3& d, const btVector3& half, btScalar& t, btVector3& n) {
  // The ray is inside the box between its latest entry into a pair of faces and its earliest exit
  // from one. From x = -3 with d = (6, 0, 0) and half extents of 1, it enters at 2/6 and leaves at
  // 4/6, so t is 1/3 and the normal is -x.
  btScalar enter = -BT_LARGE_FLOAT, leave = BT_LARGE_FLOAT, sign = 0;
  int axis = -1;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces would divide by about zero: it either runs between them
    // the whole way or cannot hit.
    if (btFabs(d[i]) < SIMD_EPSILON) {
      if (p[i] < -half[i] || p[i] > half[i]) return false;
      continue;
    }
    btScalar t0 = (-half[i] - p[i]) / d[i], t1 = (half[i] - p[i]) / d[i];
    btScalar face = -1;  // entering through the face that looks toward -axis
    if (t0 > t1) {
      std::swap(t0, t1);
      face = 1;
    }
    if (t0 > enter) enter = t0, axis = i, sign = face;
    leave = std::min(leave, t1);
  }
  // A negative entry means the ray starts inside the box or the box lies behind it; axis stays -1
  // when the ray has no length.
  if (axis < 0 || enter > leave || enter < 0 || enter > 1) return false;
  t = enter;
  n = btVector3(0, 0, 0);
  n[axis] = sign;
  return true;
}

// The ray against the ball of `radius` round `centre`, from outside.
bool Ball(const btVector3& p, const btVector3& d, const btVector3& centre, btScalar radius, btScalar& t,
          btVector3& n) {
  const btVector3 m = p - centre;
  const btScalar a = d.length2(), b = m.dot(d), c = m.length2() - radius * radius;
  if (c < 0 || a < SIMD_EPSILON) return false;
  const btScalar disc = b * b - a * c;
  if (disc < 0) return false;
  // The smaller root is where the ray enters. With p = (-3, 0, 0), d = (6, 0, 0) and radius 1
  // round the origin, a = 36, b = -18 and c = 8, so at = (18 - 6) / 36 = 1/3.
  const btScalar at = (-b - btSqrt(disc)) / a;
  if (at < 0 || at > 1) return false;
  t = at;
  n = (m + d * at) / radius;
  return true;
}

// The ray against the capsule along `axis` (unit): a segment of half length `half` swept by `radius`.
bool Capsule(const btVector3& p, const btVector3& d, const btVector3& axis, btScalar half, btScalar radius,
             btScalar& t, btVector3& n) {
  const btScalar along = btClamped(p.dot(axis), -half, half);
  if ((p - axis * along).length2() < radius * radius) return false;  // starts inside
  bool hit = false;
  // The side: the infinite cylinder, where it lies between the ends.
  const btVector3 pp = p - axis * p.dot(axis), dp = d - axis * d.dot(axis);
  const btScalar a = dp.length2();
  // A ray running along the axis has no motion across it and can only enter through an end ball.
  if (a > SIMD_EPSILON) {
    const btScalar b = pp.dot(dp), c = pp.length2() - radius * radius;
    const btScalar disc = b * b - a * c;
    if (disc >= 0) {
      const btScalar at = (-b - btSqrt(disc)) / a;
      const btScalar height = (p + d * at).dot(axis);
      if (at >= 0 && at <= 1 && height >= -half && height <= half) {
        t = at;
        n = (pp + dp * at) / radius;
        hit = true;
      }
    }
  }
  // Both end balls lie within the capsule, so the earliest entry into the side or a ball is the
  // entry into the whole.
  for (const btScalar end : {-half, half}) {
    btScalar at;
    btVector3 normal;
    if (Ball(p, d, axis * end, radius, at, normal) && (!hit || at < t)) t = at, n = normal, hit = true;
  }
  return hit;
}

}  // namespace

RayShapes::Outcome RayShapes::Cast(const btCollisionShape& shape, const btTransform& where,
                                   const btVector3& from, const btVector3& to, btScalar& fraction,
                                   btVector3& normal) {
  if (!Unscaled(shape)) return Outcome::NotPrimitive;
  const btTransform inverse = where.inverse();
  const btVector3 p = inverse * from;
  const btVector3 d = inverse.getBasis() * (to - from);
  btVector3 local;
  bool hit = false;
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE:
      hit = Box(p, d, static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin(), fraction, local);
      break;
    case SPHERE_SHAPE_PROXYTYPE:
      hit = Ball(p, d, btVector3(0, 0, 0), static_cast<const btSphereShape&>(shape).getRadius(), fraction,
                 local);
      break;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      btVector3 axis(0, 0, 0);
      axis[capsule.getUpAxis()] = 1;
      hit = Capsule(p, d, axis, capsule.getHalfHeight(), capsule.getRadius(), fraction, local);
      break;
    }
    default:
      return Outcome::NotPrimitive;
  }
  if (!hit) return Outcome::Miss;
  normal = where.getBasis() * local;
  return Outcome::Hit;
}

}  // namespace tps
