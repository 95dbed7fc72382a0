#pragma once
// Ray casts, sweeps and overlap tests against a physics world, filtered as QueryFilter says. Internal:
// the Physics facade brings moving colliders up to date, then calls these.
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Physics.h"

namespace tps {

class PhysicsWorld;

class PhysicsQuery {
 public:
  static bool Raycast(PhysicsWorld& world, const glm::vec3& origin, const glm::vec3& direction,
                      float maxDistance, const QueryFilter& filter, RaycastHit& hit);
  static std::vector<RaycastHit> RaycastAll(PhysicsWorld& world, const glm::vec3& origin,
                                            const glm::vec3& direction, float maxDistance,
                                            const QueryFilter& filter);
  /// Sweeps `shape` from `from` along `direction` (unit) for `maxDistance`.
  static bool Sweep(PhysicsWorld& world, const btConvexShape& shape, const btTransform& from,
                    const glm::vec3& direction, float maxDistance, const QueryFilter& filter,
                    RaycastHit& hit);
  static std::vector<Collider*> Overlap(PhysicsWorld& world, btCollisionShape& shape,
                                        const btTransform& where, const QueryFilter& filter);
};

}  // namespace tps
