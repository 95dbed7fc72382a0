#pragma once
// Which pairs of Bullet objects may touch: the layer matrix, ignored collider pairs, and the rules that
// static colliders never meet each other and triggers need a body on one side. Internal.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsRecords.h"

namespace tps {

/// How a pair filter sees one Bullet object.
struct BulletProxyInfo {
  uint64_t serial = 0;
  BodyRecord* body = nullptr;          // its body, or the body it follows
  ColliderRecord* collider = nullptr;  // standalone objects only
  int layer = 0;
  bool trigger = false;
  bool dynamic = false;
  bool known = false;  // false for query shapes
};

class PairFilter : public btOverlapFilterCallback {
 public:
  PairFilter();
  static BulletProxyInfo Describe(const btCollisionObject* object);
  /// The collider of a Bullet object: itself, or the compound child `childIndex` of a body.
  static ColliderRecord* ColliderAt(const btCollisionObject* object, int childIndex);

  bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
  bool Allows(const BulletProxyInfo& a, const BulletProxyInfo& b) const;

  bool LayersCollide(int a, int b) const { return (rows_[a & 31] >> (b & 31)) & 1u; }
  void SetLayersCollide(int a, int b, bool collide);

  void SetIgnored(ColliderRecord* a, ColliderRecord* b, bool ignored);
  bool IsIgnored(const ColliderRecord* a, const ColliderRecord* b) const;
  /// Drops the pairs of a collider that leaves the physics world.
  void Forget(const ColliderRecord* record);

 private:
  bool Ignores(const BulletProxyInfo& a, const BulletProxyInfo& b) const;

  std::array<uint32_t, 32> rows_;
  std::vector<std::pair<ColliderRecord*, ColliderRecord*>> ignored_;
};

}  // namespace tps
