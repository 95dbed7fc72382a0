/*
 * Decides which Bullet objects may meet, and maps those objects back to their records through the
 * user index and pointer they carry. Bullet asks through needBroadphaseCollision, and
 * ContactTracker asks Allows again when it reads manifolds, so both follow the same rules. Ignored
 * pairs are held as bare record pointers, so Forget must run before a record is freed.
 */
#include "platform/physics/PairFilter.h"

#include <algorithm>

namespace tps {
namespace {

// Whether the record is part of, or is, the Bullet object `info` describes.
bool StandsFor(const ColliderRecord* record, const BulletProxyInfo& info) {
  // A collider with its own Bullet object is matched exactly. A solid built into a body has none
  // and is matched through that body, so ignoring one solid covers the body's whole object.
  if (info.collider) return record == info.collider;
  return record->body && record->body == info.body && !record->object;
}

}  // namespace

PairFilter::PairFilter() {
  // With all bits set, each layer collides with every layer until SetLayersCollide clears a pair.
  rows_.fill(0xffffffffu);
}

BulletProxyInfo PairFilter::Describe(const btCollisionObject* object) {
  BulletProxyInfo info;
  switch (static_cast<BulletProxyKind>(object->getUserIndex())) {
    case BulletProxyKind::Collider: {
      auto* c = static_cast<ColliderRecord*>(object->getUserPointer());
      // A collider's own object is never marked dynamic, even when it belongs to a body, so it
      // cannot by itself let two solids collide.
      info = BulletProxyInfo{c->serial, c->body, c, c->layer, c->trigger, false, true};
      break;
    }
    case BulletProxyKind::Body: {
      auto* b = static_cast<BodyRecord*>(object->getUserPointer());
      info = BulletProxyInfo{b->serial, b, nullptr, b->layer, false, !b->kinematic, true};
      break;
    }
    case BulletProxyKind::None:
      break;
  }
  return info;
}

ColliderRecord* PairFilter::ColliderAt(const btCollisionObject* object, int childIndex) {
  switch (static_cast<BulletProxyKind>(object->getUserIndex())) {
    case BulletProxyKind::Collider:
      return static_cast<ColliderRecord*>(object->getUserPointer());
    case BulletProxyKind::Body: {
      auto* b = static_cast<BodyRecord*>(object->getUserPointer());
      if (b->solids.empty()) return nullptr;
      // The child index means something only while the object uses the compound shape, whose
      // children must be in the order of `solids`. A single shape, or an index such as -1, yields
      // the first solid.
      bool compound = b->compound && object->getCollisionShape() == b->compound.get();
      if (compound && childIndex >= 0 && static_cast<size_t>(childIndex) < b->solids.size())
        return b->solids[childIndex];
      return b->solids.front();
    }
    case BulletProxyKind::None:
      break;
  }
  return nullptr;
}

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
  BulletProxyInfo a = Describe(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
  BulletProxyInfo b = Describe(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
  // Objects without a record pass here, though ContactTracker leaves them out of its events.
  if (!a.known || !b.known) return true;
  return Allows(a, b);
}

bool PairFilter::Allows(const BulletProxyInfo& a, const BulletProxyInfo& b) const {
  if (a.body && a.body == b.body) return false;  // parts of one body
  if (!LayersCollide(a.layer, b.layer)) return false;
  if (a.trigger || b.trigger) {
    if (!a.body && !b.body) return false;  // a trigger only notices bodies, kinematic or not
  } else if (!a.dynamic && !b.dynamic) {
    return false;  // static and kinematic colliders never push each other
  }
  // Comes last because it searches the whole list for each pair that passed the cheaper tests.
  return ignored_.empty() || !Ignores(a, b);
}

void PairFilter::SetLayersCollide(int a, int b, bool collide) {
  // Wraps the layer into the 32 bits of a row, so 33 becomes 1. Both rows are then updated to keep
  // the table symmetric: layers 3 and 5 use bit 5 of row 3 and bit 3 of row 5.
  a &= 31;
  b &= 31;
  if (collide) {
    rows_[a] |= 1u << b;
    rows_[b] |= 1u << a;
  } else {
    rows_[a] &= ~(1u << b);
    rows_[b] &= ~(1u << a);
  }
}

void PairFilter::SetIgnored(ColliderRecord* a, ColliderRecord* b, bool ignored) {
  // Storing the lower serial first makes (a, b) and (b, a) the same entry, so a pair is listed
  // once and one call removes it.
  if (a->serial > b->serial) std::swap(a, b);
  auto it = std::find(ignored_.begin(), ignored_.end(), std::make_pair(a, b));
  if (ignored && it == ignored_.end()) ignored_.emplace_back(a, b);
  if (!ignored && it != ignored_.end()) ignored_.erase(it);
}

bool PairFilter::IsIgnored(const ColliderRecord* a, const ColliderRecord* b) const {
  for (auto& [x, y] : ignored_)
    if ((x == a && y == b) || (x == b && y == a)) return true;
  return false;
}

// A leftover pointer could match a later record allocated at the same address, which would then
// inherit the ignored pairs.
void PairFilter::Forget(const ColliderRecord* record) {
  std::erase_if(ignored_, [record](auto& pair) { return pair.first == record || pair.second == record; });
}

bool PairFilter::Ignores(const BulletProxyInfo& a, const BulletProxyInfo& b) const {
  for (auto& [x, y] : ignored_)
    if ((StandsFor(x, a) && StandsFor(y, b)) || (StandsFor(x, b) && StandsFor(y, a))) return true;
  return false;
}

}  // namespace tps
