#include "platform/physics/SweepShapes.h"

#include <algorithm>

namespace tps {
namespace {

// Every test works in the target's own space, where the caster's segment moves by `v` (t in [0, 1]).
// Caster and target touch when the segment comes within `R` (both roundings) of the target's core: a
// point, a segment or a box. The touching set of motions is the core swept by the caster's segment and
// rounded by R; it is the union of simpler pieces (balls, capsules, boxes, flat slabs), so the first
// touch is the earliest entry into any piece, and the caster starts inside when it is inside one.

// A caster that starts less than this deep in a shape touches it: it meets it at once when it moves
// into it and passes when it moves along or away, as in Bullet's sweep. Deeper, Bullet finds the way out.
constexpr btScalar kTouch = 1e-3f;

bool Deeper(btScalar distance2, btScalar R) {
  return R > kTouch && distance2 < (R - kTouch) * (R - kTouch);
}

bool Unscaled(const btCollisionShape& shape) {
  return (shape.getLocalScaling() - btVector3(1, 1, 1)).fuzzyZero();
}

btVector3 ClosestOnSegment(const btVector3& p, const btVector3& q, const btVector3& x) {
  const btVector3 axis = q - p;
  const btScalar length2 = axis.length2();
  if (length2 < SIMD_EPSILON) return p;
  return p + axis * btClamped((x - p).dot(axis) / length2, btScalar(0), btScalar(1));
}

// Which part of the target and caster touched first, to find the normal there.
enum class Feature {
  CasterEndOnBox,      // an end of the caster's segment on the box's rounded surface
  CasterEndOnSegment,  // an end of the caster's segment on the capsule round the target's segment
  TargetPoint,         // a point of the target (a box corner, a segment's end, a ball's centre)
  Lines,               // the inside of the caster's segment on the inside of a target segment
};

struct Search {
  btScalar t = 2;
  bool inside = false;
  btVector3 lo, hi;  // round the caster's swept segment, grown by both roundings
  Feature feature = Feature::TargetPoint;
  int end = 0;
  btVector3 p{0, 0, 0}, q{0, 0, 0};

  void Offer(btScalar at, Feature what, int casterEnd, const btVector3& fp, const btVector3& fq) {
    if (at >= t) return;
    t = at;
    feature = what;
    end = casterEnd;
    p = fp;
    q = fq;
  }
};

// o + t d against the ball of radius R round c: the entry time, or false (inside is flagged).
bool RayBall(const btVector3& o, const btVector3& d, const btVector3& c, btScalar R, btScalar& t,
             bool& inside) {
  const btVector3 m = o - c;
  const btScalar cc = m.length2() - R * R;
  if (cc < 0) {
    inside = inside || Deeper(m.length2(), R);
    t = 0;
    return true;
  }
  const btScalar a = d.length2(), b = m.dot(d);
  if (a < SIMD_EPSILON || b >= 0) return false;
  const btScalar disc = b * b - a * cc;
  if (disc < 0) return false;
  t = (-b - btSqrt(disc)) / a;
  return t >= 0 && t <= 1;
}

// o + t d against the capsule of radius R round the segment p-q.
bool RayCapsule(const btVector3& o, const btVector3& d, const btVector3& p, const btVector3& q, btScalar R,
                btScalar& t, bool& inside) {
  const btVector3 axis = q - p;
  const btScalar length2 = axis.length2();
  if (length2 < SIMD_EPSILON) return RayBall(o, d, p, R, t, inside);
  const btScalar distance2 = (o - ClosestOnSegment(p, q, o)).length2();
  if (distance2 < R * R) {
    inside = inside || Deeper(distance2, R);
    t = 0;
    return true;
  }
  bool hit = false;
  const btScalar length = btSqrt(length2);
  const btVector3 n = axis / length, m = o - p;
  const btVector3 mp = m - n * m.dot(n), dp = d - n * d.dot(n);
  const btScalar a = dp.length2();
  if (a > SIMD_EPSILON) {
    const btScalar b = mp.dot(dp), c = mp.length2() - R * R;
    const btScalar disc = b * b - a * c;
    if (disc >= 0) {
      const btScalar at = (-b - btSqrt(disc)) / a;
      const btScalar height = (m + d * at).dot(n);
      if (at >= 0 && at <= 1 && height >= 0 && height <= length) t = at, hit = true;
    }
  }
  for (const btVector3* end : {&p, &q}) {
    btScalar at;
    if (RayBall(o, d, *end, R, at, inside) && (!hit || at < t)) t = at, hit = true;
  }
  return hit;
}

enum class BoxEntry { Miss, Enter, Inside };

// o + t d against the box from lo to hi.
BoxEntry RayBox(const btVector3& o, const btVector3& d, const btVector3& lo, const btVector3& hi,
                btScalar& t) {
  btScalar enter = 0, leave = 1;
  bool outside = false;
  for (int i = 0; i < 3; ++i) {
    if (o[i] < lo[i] || o[i] > hi[i]) outside = true;
    if (btFabs(d[i]) < SIMD_EPSILON) {
      if (o[i] < lo[i] || o[i] > hi[i]) return BoxEntry::Miss;
      continue;
    }
    btScalar t0 = (lo[i] - o[i]) / d[i], t1 = (hi[i] - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return BoxEntry::Miss;
  }
  if (!outside) return BoxEntry::Inside;
  t = enter;
  return BoxEntry::Enter;
}

bool Overlap(const btVector3& lo1, const btVector3& hi1, const btVector3& lo2, const btVector3& hi2) {
  for (int i = 0; i < 3; ++i)
    if (lo1[i] > hi2[i] || hi1[i] < lo2[i]) return false;
  return true;
}

// Whether the segment p-q can come within reach of the caster's sweep.
bool InReach(const Search& search, const btVector3& p, const btVector3& q) {
  btVector3 lo = p, hi = p;
  lo.setMin(q);
  hi.setMax(q);
  return Overlap(lo, hi, search.lo, search.hi);
}

btVector3 Axis(int i) {
  btVector3 axis(0, 0, 0);
  axis[i] = 1;
  return axis;
}

// The edge of the box of half extents H along axis k, at the corner of signs si, sj on the other two.
void BoxEdge(const btVector3& H, int k, btScalar si, btScalar sj, btVector3& p, btVector3& q) {
  btVector3 corner(0, 0, 0);
  corner[(k + 1) % 3] = si * H[(k + 1) % 3];
  corner[(k + 2) % 3] = sj * H[(k + 2) % 3];
  p = corner - Axis(k) * H[k];
  q = corner + Axis(k) * H[k];
}

void OfferCapsule(Search& search, const btVector3& o, const btVector3& d, const btVector3& p,
                  const btVector3& q, btScalar R, int casterEnd) {
  if (!InReach(search, p, q)) return;
  btScalar t;
  if (RayCapsule(o, d, p, q, R, t, search.inside))
    search.Offer(t, Feature::CasterEndOnBox, casterEnd, btVector3(0, 0, 0), btVector3(0, 0, 0));
}

// An end of the caster, from o along d, against the box of half extents H rounded by R. Outside the box
// grown by R, where the ray enters that grown box tells the part it can meet: a face where it enters
// beside it, else the capsule of the edge or the three of the corner it enters beside.
void RoundedBox(Search& search, const btVector3& o, const btVector3& d, const btVector3& H, btScalar R,
                int casterEnd) {
  const btVector3 grown = H + btVector3(R, R, R);
  btScalar t;
  const BoxEntry entry = RayBox(o, d, -grown, grown, t);
  if (entry == BoxEntry::Miss) return;
  if (entry == BoxEntry::Inside) {
    // Near the box: every face's slab and every edge's capsule.
    for (int k = 0; k < 3; ++k) {
      const btVector3 slab = H + Axis(k) * R;
      switch (RayBox(o, d, -slab, slab, t)) {
        case BoxEntry::Miss:
          break;
        case BoxEntry::Inside: {
          const btVector3 shrunk = slab - btVector3(kTouch, kTouch, kTouch);
          btScalar unused;
          if (RayBox(o, btVector3(0, 0, 0), -shrunk, shrunk, unused) == BoxEntry::Inside)
            search.inside = true;
          t = 0;
          [[fallthrough]];
        }
        case BoxEntry::Enter:
          search.Offer(t, Feature::CasterEndOnBox, casterEnd, btVector3(0, 0, 0), btVector3(0, 0, 0));
      }
      for (const btScalar si : {-1, 1})
        for (const btScalar sj : {-1, 1}) {
          btVector3 p, q;
          BoxEdge(H, k, si, sj, p, q);
          OfferCapsule(search, o, d, p, q, R, casterEnd);
        }
    }
    return;
  }
  const btVector3 at = o + d * t;
  int beside[3], count = 0;
  for (int i = 0; i < 3; ++i)
    if (btFabs(at[i]) > H[i]) beside[count++] = i;
  if (count <= 1) {
    search.Offer(t, Feature::CasterEndOnBox, casterEnd, btVector3(0, 0, 0), btVector3(0, 0, 0));
    return;
  }
  if (count == 2) {
    const int k = 3 - beside[0] - beside[1];
    btVector3 p, q;
    BoxEdge(H, k, at[(k + 1) % 3] < 0 ? -1 : 1, at[(k + 2) % 3] < 0 ? -1 : 1, p, q);
    OfferCapsule(search, o, d, p, q, R, casterEnd);
    return;
  }
  btVector3 corner;
  for (int i = 0; i < 3; ++i) corner[i] = at[i] < 0 ? -H[i] : H[i];
  for (int k = 0; k < 3; ++k)
    OfferCapsule(search, o, d, corner, corner - Axis(k) * (2 * corner[k]), R, casterEnd);
}

// The caster's segment a + s u moved by t v against the target's segment p + w e, their insides: the
// flat sides, at R either side, of the parallelogram they sweep. Parallel segments meet end first.
void Lines(Search& search, const btVector3& a, const btVector3& u, const btVector3& p, const btVector3& e,
           const btVector3& v, btScalar R) {
  btVector3 n = u.cross(e);
  const btScalar n2 = n.length2();
  if (n2 < SIMD_EPSILON || n2 < btScalar(1e-8) * u.length2() * e.length2()) return;
  n /= btSqrt(n2);
  const btScalar h0 = (a - p).dot(n), rate = v.dot(n);
  const btScalar A = u.length2(), B = u.dot(e), E = e.length2(), den = A * E - B * B;
  const auto insideBoth = [&](const btVector3& from) {
    const btVector3 r = from - p;
    const btScalar C = u.dot(r), F = e.dot(r);
    const btScalar s = (B * F - C * E) / den, w = (A * F - B * C) / den;
    return s >= 0 && s <= 1 && w >= 0 && w <= 1;
  };
  if (btFabs(h0) < R) {
    if (!insideBoth(a)) return;
    search.inside = search.inside || Deeper(h0 * h0, R);
    search.Offer(0, Feature::Lines, 0, p, p + e);
    return;
  }
  if (h0 * rate >= 0) return;
  const btScalar t = (btFabs(h0) - R) / btFabs(rate);
  if (t <= 1 && insideBoth(a + v * t)) search.Offer(t, Feature::Lines, 0, p, p + e);
}

void Grow(Search& search, btScalar R) {
  search.lo -= btVector3(R, R, R);
  search.hi += btVector3(R, R, R);
}

btVector3 CasterEnd(const btVector3& a, const btVector3& b, int end) {
  return end == 0 ? a : b;
}

// The closest points of the moved caster (on it) and the target's core (c) where `search` touched.
void TouchPoints(const Search& search, const btVector3& a, const btVector3& b, const btVector3& H,
                 btVector3& s, btVector3& c) {
  switch (search.feature) {
    case Feature::CasterEndOnBox:
      s = CasterEnd(a, b, search.end);
      for (int i = 0; i < 3; ++i) c[i] = btClamped(s[i], -H[i], H[i]);
      return;
    case Feature::CasterEndOnSegment:
      s = CasterEnd(a, b, search.end);
      c = ClosestOnSegment(search.p, search.q, s);
      return;
    case Feature::TargetPoint:
      c = search.p;
      s = ClosestOnSegment(a, b, c);
      return;
    case Feature::Lines: {
      const btVector3 u = b - a, e = search.q - search.p, r = a - search.p;
      const btScalar A = u.length2(), B = u.dot(e), E = e.length2(), den = A * E - B * B;
      const btScalar C = u.dot(r), F = e.dot(r);
      s = a + u * btClamped((B * F - C * E) / den, btScalar(0), btScalar(1));
      c = search.p + e * btClamped((A * F - B * C) / den, btScalar(0), btScalar(1));
      return;
    }
  }
}

void OfferTargetPoint(Search& search, const btVector3& point, const btVector3& v, const btVector3& a,
                      const btVector3& b, btScalar R) {
  if (!InReach(search, point, point)) return;
  btScalar t;
  if (RayCapsule(point, -v, a, b, R, t, search.inside))
    search.Offer(t, Feature::TargetPoint, 0, point, point);
}

}  // namespace

bool SweepShapes::CasterOf(const btConvexShape& shape, const btTransform& where, Caster& caster) {
  if (!Unscaled(shape)) return false;
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
      caster = {where.getOrigin(), where.getOrigin(), static_cast<const btSphereShape&>(shape).getRadius()};
      return true;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      const btVector3 half = where.getBasis() * (Axis(capsule.getUpAxis()) * capsule.getHalfHeight());
      caster = {where.getOrigin() - half, where.getOrigin() + half, capsule.getRadius()};
      return true;
    }
    default:
      return false;
  }
}

SweepShapes::Outcome SweepShapes::Cast(const btCollisionShape& shape, const btTransform& where,
                                       const Caster& caster, const btVector3& motion, btScalar& fraction,
                                       btVector3& normal, btVector3& point) {
  if (!Unscaled(shape)) return Outcome::NotPrimitive;
  const btTransform inverse = where.inverse();
  const btVector3 a = inverse * caster.a, b = inverse * caster.b, v = inverse.getBasis() * motion;
  const btVector3 u = b - a;
  const bool ball = u.length2() < SIMD_EPSILON;
  Search search;
  search.lo = a;
  search.hi = a;
  for (const btVector3& corner : {b, a + v, b + v}) {
    search.lo.setMin(corner);
    search.hi.setMax(corner);
  }
  btVector3 H(0, 0, 0);
  btScalar margin = 0;
  switch (shape.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      const auto& box = static_cast<const btBoxShape&>(shape);
      H = box.getHalfExtentsWithoutMargin();
      margin = box.getMargin();
      const btScalar R = caster.radius + margin;
      Grow(search, R);
      if (!InReach(search, -H, H)) return Outcome::Miss;
      RoundedBox(search, a, v, H, R, 0);
      if (ball) break;
      RoundedBox(search, b, v, H, R, 1);
      for (int corner = 0; corner < 8; ++corner) {
        const btVector3 w((corner & 1) ? H.x() : -H.x(), (corner & 2) ? H.y() : -H.y(),
                          (corner & 4) ? H.z() : -H.z());
        OfferTargetPoint(search, w, v, a, b, R);
      }
      for (int k = 0; k < 3; ++k)
        for (const btScalar si : {-1, 1})
          for (const btScalar sj : {-1, 1}) {
            btVector3 p, q;
            BoxEdge(H, k, si, sj, p, q);
            if (InReach(search, p, q)) Lines(search, a, u, p, q - p, v, R);
          }
      break;
    }
    case SPHERE_SHAPE_PROXYTYPE:
      margin = static_cast<const btSphereShape&>(shape).getRadius();
      Grow(search, caster.radius + margin);
      OfferTargetPoint(search, btVector3(0, 0, 0), v, a, b, caster.radius + margin);
      break;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      margin = capsule.getRadius();
      const btScalar R = caster.radius + margin;
      const btVector3 p = -Axis(capsule.getUpAxis()) * capsule.getHalfHeight(), q = -p;
      Grow(search, R);
      if (!InReach(search, p, q)) return Outcome::Miss;
      for (int end = 0; end < (ball ? 1 : 2); ++end) {
        btScalar t;
        if (RayCapsule(CasterEnd(a, b, end), v, p, q, R, t, search.inside))
          search.Offer(t, Feature::CasterEndOnSegment, end, p, q);
      }
      OfferTargetPoint(search, p, v, a, b, R);
      OfferTargetPoint(search, q, v, a, b, R);
      if (!ball) Lines(search, a, u, p, q - p, v, R);
      break;
    }
    default:
      return Outcome::NotPrimitive;
  }
  if (search.inside) return Outcome::NotPrimitive;
  if (search.t > 1) return Outcome::Miss;
  btVector3 s(0, 0, 0), c(0, 0, 0);
  TouchPoints(search, a + v * search.t, b + v * search.t, H, s, c);
  btVector3 local = s - c;
  local = local.length2() > SIMD_EPSILON * SIMD_EPSILON ? local.normalized() : -v.normalized();
  if (search.t == 0 && local.dot(v) >= 0) return Outcome::Miss;  // touching, moving along or away
  fraction = search.t;
  normal = where.getBasis() * local;
  point = where * (c + local * margin);
  return Outcome::Hit;
}

}  // namespace tps
