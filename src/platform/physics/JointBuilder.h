#pragma once
// Bullet constraints for joint components. Internal.
#include <memory>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/Joint.h"

namespace tps {

class JointBuilder {
 public:
  /// The constraint of `joint` between `a` (its own body) and `b` (null: the world), taking the bodies'
  /// present poses as the rest pose.
  static std::unique_ptr<btTypedConstraint> Build(const Joint& joint, const Joint::Settings& settings,
                                                  btRigidBody& a, btRigidBody* b);
};

}  // namespace tps
