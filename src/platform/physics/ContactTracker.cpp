/*
 * Turns the contact manifolds Bullet leaves after a step into enter, exit and new contact events.
 * ReadManifolds reduces them to one entry per pair, sorted by key. Collect walks that list
 * alongside the pairs remembered from the previous call to tell new pairs from continuing and
 * ended ones, then stores the new lists for next time. `inside_` and `touching_` must stay sorted,
 * since both the walk and the binary search in FindInside rely on it.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/PhysicsPose.h"

namespace tps {
namespace {

// A trigger begins when the shapes overlap; solids begin touching within a centimetre, which a resting
// or sliding contact always is. Both end when Bullet drops the last contact point of the pair.
constexpr float kTriggerEnterDistance = 0.f;
constexpr float kContactEnterDistance = 0.01f;

// One manifold, or after merging one pair, reduced to what Collect needs. `manifold` is borrowed
// from the dispatcher and is read only within the same Collect call.
struct Seen {
  ContactPairKey key;
  bool trigger = false;
  float depth = 0.f;  // the smallest distance among the pair's points
  const btPersistentManifold* manifold = nullptr;
  int point = 0;
  bool firstIsBody0 = true;
  float impulse = 0.f;
};

// The point's child index picks the shape within a compound body, so m_index0 has to go with body
// 0 and m_index1 with body 1. Null when the object has no collider record to offer.
Collider* SideCollider(const btPersistentManifold& m, int pointIndex, bool body0) {
  const btManifoldPoint& p = m.getContactPoint(pointIndex);
  const btCollisionObject* object = body0 ? m.getBody0() : m.getBody1();
  ColliderRecord* record = PairFilter::ColliderAt(object, body0 ? p.m_index0 : p.m_index1);
  return record ? record->collider : nullptr;
}

glm::vec3 VelocityOf(const btCollisionObject* object) {
  BulletProxyInfo info = PairFilter::Describe(object);
  // Only a body's own Bullet object reports a velocity; a collider with a separate object counts
  // as still. The value saved before the step is used because the solver has already changed the
  // current one.
  if (!info.body || info.collider) return glm::vec3(0.f);
  return info.body->velocityBeforeStep;
}

std::vector<Seen> ReadManifolds(btCollisionDispatcher& dispatcher, const PairFilter& filter) {
  std::vector<Seen> seen;
  for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
    const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
    // Bullet can keep a manifold for a pair that is near but has no contact points, and the code
    // below reads point 0.
    if (m->getNumContacts() == 0) continue;
    BulletProxyInfo a = PairFilter::Describe(m->getBody0());
    BulletProxyInfo b = PairFilter::Describe(m->getBody1());
    // The filter is asked again because its rules can change while a manifold lives on. A trigger
    // pair that is no longer allowed drops out here and so gets its exit.
    if (!a.known || !b.known || !filter.Allows(a, b)) continue;
    Seen s;
    s.manifold = m;
    s.trigger = a.trigger || b.trigger;
    s.firstIsBody0 = a.serial < b.serial;
    // The key is the same whichever way round Bullet holds the pair: serial 7 on body 0 and 3 on
    // body 1 give {3, 7} with `firstIsBody0` false.
    s.key = s.firstIsBody0 ? ContactPairKey{a.serial, b.serial} : ContactPairKey{b.serial, a.serial};
    s.depth = m->getContactPoint(0).getDistance();
    for (int p = 0; p < m->getNumContacts(); ++p) {
      const btManifoldPoint& point = m->getContactPoint(p);
      s.impulse += point.getAppliedImpulse();
      // Distances are negative where shapes overlap, so the smallest is the deepest: -0.02 wins
      // over 0.005.
      if (point.getDistance() < s.depth) {
        s.depth = point.getDistance();
        s.point = p;
      }
    }
    seen.push_back(s);
  }
  // A body made of several shapes has a manifold for each shape it touches with: keep the deepest.
  std::sort(seen.begin(), seen.end(),
            [](const Seen& x, const Seen& y) { return x.key != y.key ? x.key < y.key : x.depth < y.depth; });
  std::vector<Seen> merged;
  for (const Seen& s : seen) {
    if (!merged.empty() && merged.back().key == s.key) {
      // Equal keys lie next to each other, deepest first, so later entries only add their impulse.
      // Depths -0.03 and 0.01 with impulses 2 and 1 merge into depth -0.03 and impulse 3.
      merged.back().impulse += s.impulse;
      continue;
    }
    merged.push_back(s);
  }
  return merged;
}

}  // namespace

ContactTracker::StepEvents ContactTracker::Collect(btCollisionDispatcher& dispatcher,
                                                   const PairFilter& filter) {
  StepEvents events;
  std::vector<TriggerPair> inside;
  std::vector<ContactPairKey> touching;
  auto oldInside = inside_.begin();
  auto oldTouching = touching_.begin();
  for (const Seen& s : ReadManifolds(dispatcher, filter)) {
    if (s.trigger) {
      while (oldInside != inside_.end() && oldInside->key < s.key) events.exits.push_back(*oldInside++);
      if (oldInside != inside_.end() && oldInside->key == s.key) {
        // The old entry is carried over whole, so its told flags survive and the enter distance is
        // not tested again: an overlap that eases to 0.005 goes on while contact points remain.
        inside.push_back(*oldInside++);
        continue;
      }
      if (s.depth > kTriggerEnterDistance) continue;
      TriggerPair pair{s.key, SideCollider(*s.manifold, s.point, s.firstIsBody0),
                       SideCollider(*s.manifold, s.point, !s.firstIsBody0)};
      if (!pair.first || !pair.second) continue;
      inside.push_back(pair);
      events.enters.push_back(pair);
      continue;
    }
    while (oldTouching != touching_.end() && *oldTouching < s.key) ++oldTouching;
    bool was = oldTouching != touching_.end() && *oldTouching == s.key;
    // The distance only gates the beginning. A pair that already touches stays listed at 0.012, so
    // hovering around the limit does not report the same contact repeatedly.
    if (!was && s.depth > kContactEnterDistance) continue;
    touching.push_back(s.key);
    if (was) continue;
    const btManifoldPoint& p = s.manifold->getContactPoint(s.point);
    const btCollisionObject* firstObject = s.firstIsBody0 ? s.manifold->getBody0() : s.manifold->getBody1();
    const btCollisionObject* secondObject = s.firstIsBody0 ? s.manifold->getBody1() : s.manifold->getBody0();
    ContactEvent contact;
    contact.key = s.key;
    contact.first = SideCollider(*s.manifold, s.point, s.firstIsBody0);
    contact.second = SideCollider(*s.manifold, s.point, !s.firstIsBody0);
    if (!contact.first || !contact.second) continue;
    contact.point = ToGlm((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * btScalar(0.5));
    // Bullet's normal lies on body 1 and points towards body 0.
    glm::vec3 towardsBody0 = ToGlm(p.m_normalWorldOnB);
    contact.normalOnFirst = s.firstIsBody0 ? towardsBody0 : -towardsBody0;
    contact.firstVelocity = VelocityOf(firstObject);
    contact.secondVelocity = VelocityOf(secondObject);
    contact.impulse = s.impulse;
    events.contacts.push_back(contact);
  }
  while (oldInside != inside_.end()) events.exits.push_back(*oldInside++);
  inside_ = std::move(inside);
  touching_ = std::move(touching);
  return events;
}

// Compares the colliders as well as the key, because a body made of several solids has one key
// whichever of them touched. The pointer is good only until the next Collect, Forget or Clear.
TriggerPair* ContactTracker::FindInside(const TriggerPair& pair) {
  auto it = std::lower_bound(inside_.begin(), inside_.end(), pair.key,
                             [](const TriggerPair& p, const ContactPairKey& key) { return p.key < key; });
  if (it == inside_.end() || it->key != pair.key || it->first != pair.first || it->second != pair.second)
    return nullptr;
  return &*it;
}

// A zero `serial` or null `collider` switches that test off. Pairs that neither side was told of
// vanish without being returned, as no exit is owed. Erasing keeps the remaining order, so the
// lists stay sorted.
std::vector<TriggerPair> ContactTracker::Forget(uint64_t serial, const Collider* collider) {
  std::vector<TriggerPair> announced;
  std::erase_if(inside_, [&](const TriggerPair& p) {
    bool goes = (serial && p.key.Has(serial)) ||
                (collider && (p.first.Get() == collider || p.second.Get() == collider));
    if (goes && (p.toldFirst || p.toldSecond)) announced.push_back(p);
    return goes;
  });
  if (serial) std::erase_if(touching_, [serial](const ContactPairKey& k) { return k.Has(serial); });
  return announced;
}

void ContactTracker::Clear() {
  inside_.clear();
  touching_.clear();
}

}  // namespace tps
