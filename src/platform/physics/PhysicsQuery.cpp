/*
 * Answers rays, sweeps and overlaps against the Bullet world and turns the results into hits on
 * colliders. Each query builds a collector on the stack and lets Bullet walk its broadphase with
 * it. The collector's needsCollision first filters an object, then, for rays and exact sweeps,
 * casts primitive shapes itself and returns false so that Bullet skips them; other shapes come
 * back through addSingleResult. Both routes end in Take, which finds the collider record, applies
 * the full filter and updates the closest fraction. Fractions run from 0 at the start to 1 at the
 * full length.
 */
#include "platform/physics/PhysicsQuery.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/PhysicsPose.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/RayShapes.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SweepShapes.h"

namespace tps {
namespace {

// Rays and sweeps of unlimited length stop at 100 km.
constexpr float kMaxLength = 1e5f;

// The root counts as under itself, so ignoring an object also ignores the colliders on it.
bool IsUnder(const GameObject& object, const GameObject& root) {
  for (const GameObject* g = &object; g; g = g->parent())
    if (g == &root) return true;
  return false;
}

bool Accepts(const QueryFilter& filter, const ColliderRecord& record) {
  const GameObject& object = record.collider->gameObject();
  // The mask by 31 keeps the shift inside the 32-bit mask: layer 33 would be tested as bit 1.
  if (((filter.layerMask >> (object.layer & 31)) & 1u) == 0) return false;
  if (record.trigger && !filter.hitTriggers) return false;
  return !filter.ignoreObject || !IsUnder(object, *filter.ignoreObject);
}

// A body's colliders are told apart only once a shape of it is hit; but a body under the ignored object
// has all its colliders there, so the caster's own limbs cost no narrow phase.
bool AcceptsProxy(const QueryFilter& filter, const btBroadphaseProxy* proxy) {
  auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
  switch (static_cast<BulletProxyKind>(object->getUserIndex())) {
    case BulletProxyKind::Collider:
      return Accepts(filter, *static_cast<const ColliderRecord*>(object->getUserPointer()));
    case BulletProxyKind::Body: {
      const auto* body = static_cast<const BodyRecord*>(object->getUserPointer());
      // Layer and trigger can differ between the colliders of one body, so they are not tested
      // here but in Accepts, once the hit shape is known. A body without a rigidbody also passes
      // on to that later test.
      return !filter.ignoreObject || !body->rigidbody ||
             !IsUnder(body->rigidbody->gameObject(), *filter.ignoreObject);
    }
    case BulletProxyKind::None:
      break;
  }
  // An object tagged as neither a collider nor a body has no record to report, so it takes no part
  // in queries.
  return false;
}

// Bullet passes the index of a compound's child in the triangle index. Without shape info the
// result is -1, the same value CastPrimitives gives for an object that is not a compound.
int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
  return info ? info->m_triangleIndex : -1;
}

// Infinity becomes 100000, 250 stays 250, and a negative length stays negative for the callers to
// reject. NaN is not finite, so it also becomes the full length.
float Length(float maxDistance) {
  return std::isfinite(maxDistance) ? std::min(maxDistance, kMaxLength) : kMaxLength;
}

RaycastHit MakeHit(const ColliderRecord& record, const glm::vec3& point, const btVector3& normal,
                   float distance) {
  RaycastHit hit;
  hit.point = point;
  // A zero normal is passed on as it is, since normalising it would divide by zero.
  hit.normal = ToGlm(normal.length2() > 0 ? normal.normalized() : normal);
  hit.distance = distance;
  hit.collider = record.collider;
  hit.gameObject = &record.collider->gameObject();
  hit.rigidbody = record.body ? record.body->rigidbody : nullptr;
  return hit;
}

struct Found {
  ColliderRecord* record;
  float fraction;
  btVector3 normal;
  btVector3 point;
};

// Where the ray from `from` by `delta` enters the box, as a fraction of its length (above 1: never).
btScalar EntryFraction(const btVector3& from, const btVector3& delta, const btVector3& min,
                       const btVector3& max) {
  // Narrows the span of the ray that lies inside the box, one axis at a time. A ray from x = 0
  // with delta 10 against a box from 4 to 6 is inside between 0.4 and 0.6, so it enters at 0.4. A
  // ray that starts inside gives 0, so its box is never skipped.
  btScalar enter = 0, leave = 1;
  for (int axis = 0; axis < 3; ++axis) {
    if (btFabs(delta[axis]) < SIMD_EPSILON) {
      // Along this axis the ray hardly moves and dividing by the delta would blow up: it is either
      // between the two planes all the way or never. The 2 stands for a miss, being above any
      // closest fraction.
      if (from[axis] < min[axis] || from[axis] > max[axis]) return 2;
      continue;
    }
    btScalar inverse = btScalar(1) / delta[axis];
    btScalar t0 = (min[axis] - from[axis]) * inverse, t1 = (max[axis] - from[axis]) * inverse;
    // With a negative delta the ray meets the max plane first, so the two are swapped to keep t0
    // as the entry.
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return 2;
  }
  return enter;
}

class RayCollector : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(const QueryFilter& filter, bool all, const btVector3& from, const btVector3& to)
      : filter_(filter), all_(all), from_(from), to_(to), delta_(to - from) {
    // The GJK cast puts hits on round shapes within a tenth of a millimetre, not a few millimetres.
    m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  // Casting here is a side effect of the filter test: false means either that the object is
  // rejected or that its hits are already taken. The tests run from cheap to costly. Bullet
  // declares this method const, hence the const_cast; the collector must therefore not be created
  // as a const object.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    // Bullet walks the whole ray through its tree; boxes that start beyond the nearest hit are skipped here.
    if (!all_ && EntryFraction(from_, delta_, proxy->m_aabbMin, proxy->m_aabbMax) > m_closestHitFraction)
      return false;
    if (!AcceptsProxy(filter_, proxy)) return false;
    // Boxes, balls and capsules are met here, exactly; Bullet tests the rest.
    return !const_cast<RayCollector*>(this)->CastPrimitives(
        *static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
    btVector3 normal = normalInWorldSpace
                           ? r.m_hitNormalLocal
                           : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // The returned fraction becomes the limit Bullet goes on with, so a hit that Take rejects must
    // not shorten the ray.
    return Take(r.m_collisionObject, ChildIndex(r.m_localShapeInfo), r.m_hitFraction, normal);
  }
  std::vector<Found> found;

 private:
  btScalar Take(const btCollisionObject* object, int child, btScalar fraction, const btVector3& normal) {
    ColliderRecord* record = PairFilter::ColliderAt(object, child);
    // Returning the old fraction keeps the ray open behind a collider the filter refuses, so one
    // further along can still be found.
    if (!record || !Accepts(filter_, *record)) return m_closestHitFraction;
    m_collisionObject = object;
    // When all hits are wanted the closest fraction stays at its initial 1, so hits behind this
    // one are still reported. The point stays unset in both modes: the ray queries work it out
    // from the fraction.
    if (all_) {
      found.push_back({record, fraction, normal, btVector3()});
      return m_closestHitFraction;
    }
    m_closestHitFraction = fraction;
    // Replaces the earlier hit without comparing fractions, so callers must pass only nearer ones.
    // In this mode the list thus holds one entry at most.
    found.assign(1, {record, fraction, normal, btVector3()});
    return fraction;
  }
  // True when the object's shape (or every part of its compound) is a primitive, hits taken.
  bool CastPrimitives(const btCollisionObject& object) {
    const btCollisionShape& shape = *object.getCollisionShape();
    const btTransform& where = object.getWorldTransform();
    btScalar fraction;
    btVector3 normal;
    if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
      const RayShapes::Outcome outcome = RayShapes::Cast(shape, where, from_, to_, fraction, normal);
      if (outcome == RayShapes::Outcome::Hit && fraction < m_closestHitFraction)
        Take(&object, -1, fraction, normal);
      return outcome != RayShapes::Outcome::NotPrimitive;
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    // Parts are cast by their own shape and transform only, so a compound that carries a scale of
    // its own is left to Bullet.
    if (!(compound.getLocalScaling() - btVector3(1, 1, 1)).fuzzyZero()) return false;
    parts_.clear();
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
      const btTransform part = where * compound.getChildTransform(i);
      const RayShapes::Outcome outcome =
          RayShapes::Cast(*compound.getChildShape(i), part, from_, to_, fraction, normal);
      // One part that is no primitive hands the whole compound to Bullet, which tests all its
      // parts. Hits are therefore held in parts_ until the loop is through: had part 0 been taken
      // at once and part 1 turned out to be a hull, part 0 would be reported twice.
      if (outcome == RayShapes::Outcome::NotPrimitive) return false;
      if (outcome == RayShapes::Outcome::Hit) parts_.push_back({i, fraction, normal});
    }
    // Take can lower the closest fraction between parts, so each is compared anew. Accepted parts
    // at 0.5, 0.3 and 0.4 leave 0.3 when the nearest is wanted, with 0.4 skipped; when all are
    // wanted, all three are kept.
    for (const PartHit& hit : parts_)
      if (hit.fraction < m_closestHitFraction) Take(&object, hit.child, hit.fraction, hit.normal);
    return true;
  }

  struct PartHit {
    int child;
    btScalar fraction;
    btVector3 normal;
  };
  const QueryFilter& filter_;
  bool all_;
  btVector3 from_;
  btVector3 to_;
  btVector3 delta_;
  // A member rather than a local, so its storage is reused from one compound to the next.
  std::vector<PartHit> parts_;
};

// Works like RayCollector but keeps only the nearest hit, and stores its contact point, because a
// swept shape touches off the line its centre follows. A null caster leaves every accepted object
// to Bullet.
class SweepCollector : public btCollisionWorld::ConvexResultCallback {
 public:
  // With a caster, balls and capsules meet boxes, balls and capsules exactly; Bullet sweeps the rest.
  SweepCollector(const QueryFilter& filter, const SweepShapes::Caster* caster, const btVector3& motion)
      : filter_(filter), caster_(caster), motion_(motion) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    if (!AcceptsProxy(filter_, proxy)) return false;
    return !caster_ || !const_cast<SweepCollector*>(this)->CastPrimitives(
                           *static_cast<const btCollisionObject*>(proxy->m_clientObject));
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normalInWorldSpace) override {
    btVector3 normal = normalInWorldSpace
                           ? r.m_hitNormalLocal
                           : r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
    // Bullet's "local" point is in world space.
    return Take(r.m_hitCollisionObject, ChildIndex(r.m_localShapeInfo), r.m_hitFraction, normal,
                r.m_hitPointLocal);
  }
  std::optional<Found> best;

 private:
  btScalar Take(const btCollisionObject* object, int child, btScalar fraction, const btVector3& normal,
                const btVector3& point) {
    ColliderRecord* record = PairFilter::ColliderAt(object, child);
    // Equal fractions pass this test, but CastPrimitives sends only strictly nearer hits, so among
    // equal primitives the first one met stays.
    if (!record || !Accepts(filter_, *record) || fraction > m_closestHitFraction) return m_closestHitFraction;
    m_closestHitFraction = fraction;
    best = Found{record, fraction, normal, point};
    return fraction;
  }
  // True when the object's shape (or every part of its compound) is a primitive the caster does not
  // start deep inside, hits taken.
  bool CastPrimitives(const btCollisionObject& object) {
    const btCollisionShape& shape = *object.getCollisionShape();
    const btTransform& where = object.getWorldTransform();
    btScalar fraction;
    btVector3 normal, point;
    if (shape.getShapeType() != COMPOUND_SHAPE_PROXYTYPE) {
      const SweepShapes::Outcome outcome =
          SweepShapes::Cast(shape, where, *caster_, motion_, fraction, normal, point);
      if (outcome == SweepShapes::Outcome::Hit && fraction < m_closestHitFraction)
        Take(&object, -1, fraction, normal, point);
      return outcome != SweepShapes::Outcome::NotPrimitive;
    }
    const auto& compound = static_cast<const btCompoundShape&>(shape);
    if (!(compound.getLocalScaling() - btVector3(1, 1, 1)).fuzzyZero()) return false;
    parts_.clear();
    for (int i = 0; i < compound.getNumChildShapes(); ++i) {
      const btTransform part = where * compound.getChildTransform(i);
      const SweepShapes::Outcome outcome =
          SweepShapes::Cast(*compound.getChildShape(i), part, *caster_, motion_, fraction, normal, point);
      // As with rays, nothing is taken until every part has proved castable, otherwise Bullet
      // would sweep parts whose hits already count.
      if (outcome == SweepShapes::Outcome::NotPrimitive) return false;
      if (outcome == SweepShapes::Outcome::Hit) parts_.push_back({i, fraction, normal, point});
    }
    for (const PartHit& hit : parts_)
      if (hit.fraction < m_closestHitFraction) Take(&object, hit.child, hit.fraction, hit.normal, hit.point);
    return true;
  }

  struct PartHit {
    int child;
    btScalar fraction;
    btVector3 normal;
    btVector3 point;
  };
  const QueryFilter& filter_;
  const SweepShapes::Caster* caster_;
  btVector3 motion_;
  std::vector<PartHit> parts_;
};

// Each collider in the box round a sweep: primitives are met exactly by the collector's test, the rest
// by Bullet's sweep of the one object.
class SweepCandidates : public btBroadphaseAabbCallback {
 public:
  SweepCandidates(const btConvexShape& shape, const btTransform& from, const btTransform& to,
                  SweepCollector& collector)
      : shape_(shape), from_(from), to_(to), collector_(collector) {}
  bool process(const btBroadphaseProxy* proxy) override {
    // Nothing can be nearer than a hit at the very start, so the remaining candidates are turned
    // away.
    if (collector_.m_closestHitFraction == 0) return false;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    // The handle is fetched from the object because needsCollision takes a mutable proxy and this
    // one is const. A true result means the object passed the filter but was not cast exactly, so
    // Bullet sweeps it and reports to the same collector, sharing its closest fraction.
    if (collector_.needsCollision(object->getBroadphaseHandle()))
      btCollisionWorld::objectQuerySingle(&shape_, from_, to_, object, object->getCollisionShape(),
                                          object->getWorldTransform(), collector_, 0);
    return true;
  }

 private:
  const btConvexShape& shape_;
  const btTransform& from_;
  const btTransform& to_;
  SweepCollector& collector_;
};

class OverlapCollector : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(const QueryFilter& filter, const btCollisionObject* query)
      : filter_(filter), query_(query) {}
  bool needsCollision(btBroadphaseProxy* proxy) const override { return AcceptsProxy(filter_, proxy); }
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int, int index0,
                           const btCollisionObjectWrapper* wrap1, int, int index1) override {
    // Bullet also reports points where the shapes are close but still apart, with a positive
    // distance. Only touching (0) or penetrating (negative) points count as overlap.
    if (point.getDistance() > 0) return 0;
    // The query object can be on either side of the pair, so the collider and its child index are
    // both read from the other side.
    bool queryFirst = wrap0->getCollisionObject() == query_;
    ColliderRecord* record = PairFilter::ColliderAt(
        queryFirst ? wrap1->getCollisionObject() : wrap0->getCollisionObject(), queryFirst ? index1 : index0);
    // A collider is added once for each contact point; Overlap removes the repeats.
    if (record && Accepts(filter_, *record)) found.push_back(record);
    return 0;
  }
  std::vector<ColliderRecord*> found;

 private:
  const QueryFilter& filter_;
  const btCollisionObject* query_;
};

}  // namespace

bool PhysicsQuery::Raycast(PhysicsWorld& world, const glm::vec3& origin, const glm::vec3& direction,
                           float maxDistance, const QueryFilter& filter, RaycastHit& hit) {
  float length = Length(maxDistance);
  // A direction too short to normalise, or a length of zero or less, finds nothing and leaves
  // `hit` as it was. Otherwise the direction may have any length.
  if (glm::length(direction) < 1e-9f || !(length > 0)) return false;
  glm::vec3 to = origin + glm::normalize(direction) * length;
  RayCollector collector(filter, false, ToBt(origin), ToBt(to));
  world.dynamics().rayTest(ToBt(origin), ToBt(to), collector);
  if (collector.found.empty()) return false;
  const Found& f = collector.found.front();
  // The fraction is of the clamped length: with a maximum distance of 50, a fraction of 0.2 gives
  // a distance of 10.
  hit = MakeHit(*f.record, origin + (to - origin) * f.fraction, f.normal, f.fraction * length);
  return true;
}

std::vector<RaycastHit> PhysicsQuery::RaycastAll(PhysicsWorld& world, const glm::vec3& origin,
                                                 const glm::vec3& direction, float maxDistance,
                                                 const QueryFilter& filter) {
  float length = Length(maxDistance);
  if (glm::length(direction) < 1e-9f || !(length > 0)) return {};
  glm::vec3 to = origin + glm::normalize(direction) * length;
  RayCollector collector(filter, true, ToBt(origin), ToBt(to));
  world.dynamics().rayTest(ToBt(origin), ToBt(to), collector);
  // Nearest first; a mesh hit on its front and its back faces counts once, at the nearer.
  std::vector<Found>& found = collector.found;
  // Colliders hit at the same fraction are ordered by serial, so the result does not depend on the
  // order in which Bullet visited them.
  std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
    return a.fraction != b.fraction ? a.fraction < b.fraction : a.record->serial < b.record->serial;
  });
  std::vector<RaycastHit> hits;
  std::vector<const ColliderRecord*> seen;
  for (const Found& f : found) {
    if (std::find(seen.begin(), seen.end(), f.record) != seen.end()) continue;
    seen.push_back(f.record);
    hits.push_back(MakeHit(*f.record, origin + (to - origin) * f.fraction, f.normal, f.fraction * length));
  }
  return hits;
}

bool PhysicsQuery::Sweep(PhysicsWorld& world, const btConvexShape& shape, const btTransform& from,
                         const glm::vec3& direction, float maxDistance, const QueryFilter& filter,
                         RaycastHit& hit) {
  float length = Length(maxDistance);
  if (glm::length(direction) < 1e-9f || !(length > 0)) return false;
  btTransform to = from;
  // Only the origin moves: the shape keeps its rotation through the whole sweep.
  to.setOrigin(from.getOrigin() + ToBt(glm::normalize(direction) * length));
  SweepShapes::Caster caster;
  const bool exact = SweepShapes::CasterOf(shape, from, caster);
  SweepCollector collector(filter, exact ? &caster : nullptr, to.getOrigin() - from.getOrigin());
  if (exact) {
    // The broadphase is asked for the box round the whole sweep: Bullet walks its tree along the ray
    // with every box grown by the shape's, which costs several times as much for a step's short sweeps.
    btVector3 lo, hi, toLo, toHi;
    // The start and end boxes joined cover the whole path, since the shape moves straight without
    // turning. On a slanted sweep the box also takes in objects off the path; those are simply
    // missed by the casts.
    shape.getAabb(from, lo, hi);
    shape.getAabb(to, toLo, toHi);
    lo.setMin(toLo);
    hi.setMax(toHi);
    SweepCandidates candidates(shape, from, to, collector);
    world.dynamics().getBroadphase()->aabbTest(lo, hi, candidates);
  } else {
    world.dynamics().convexSweepTest(&shape, from, to, collector);
  }
  if (!collector.best) return false;
  const Found& f = *collector.best;
  // The point comes from the cast, while the distance is how far the shape travelled before
  // touching, not how far away that point is.
  hit = MakeHit(*f.record, ToGlm(f.point), f.normal, f.fraction * length);
  return true;
}

std::vector<Collider*> PhysicsQuery::Overlap(PhysicsWorld& world, btCollisionShape& shape,
                                             const btTransform& where, const QueryFilter& filter) {
  // This object only carries the shape and pose for the test and is never added to the world. Its
  // address is also how the collector tells the query's side of a contact.
  btCollisionObject query;
  query.setCollisionShape(&shape);
  query.setWorldTransform(where);
  OverlapCollector collector(filter, &query);
  world.dynamics().contactTest(&query, collector);
  std::vector<ColliderRecord*>& found = collector.found;
  // Sorting by serial gives the order of the result and puts repeats side by side, which
  // std::unique needs: serials 7, 3, 7 become 3, 7.
  std::sort(found.begin(), found.end(),
            [](const ColliderRecord* a, const ColliderRecord* b) { return a->serial < b->serial; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  std::vector<Collider*> colliders;
  colliders.reserve(found.size());
  for (ColliderRecord* r : found) colliders.push_back(r->collider);
  return colliders;
}

}  // namespace tps
