#pragma once
// Bullet shapes from collider descriptions. Internal to the physics folder.
#include <memory>
#include <string>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/ColliderShape.h"
#include "platform/physics/PhysicsRecords.h"

namespace tps {

class ShapeFactory {
 public:
  /// The shape of `description` at the object's world `scale`, or null when the description makes no
  /// usable shape (with `problem` set, unless it is a mesh with no triangles yet). Mesh shapes keep
  /// their triangles in `mesh`.
  static std::unique_ptr<btCollisionShape> Build(const ColliderShape& description, const glm::vec3& scale,
                                                 std::unique_ptr<BulletMeshStorage>& mesh,
                                                 std::string& problem);
};

}  // namespace tps
