#pragma once
// Brings a Bullet body in line with its Rigidbody's fields: mass and inertia, kinematic or dynamic,
// damping, gravity, locked axes and swept collision. Internal.
#include <glm/vec3.hpp>

#include "platform/physics/PhysicsRecords.h"

namespace tps {

class BodySettings {
 public:
  /// The fields that changed since the last call (all of them with `force`).
  static void Apply(BodyRecord& body, const glm::vec3& worldGravity, bool force);
  /// Mass and inertia from the shape; kinematic bodies weigh nothing to Bullet.
  static void ApplyMass(BodyRecord& body);
  /// Kinematic or dynamic flags and activation, with the mass that goes with them.
  static void ApplyKind(BodyRecord& body);
  static void ApplyContinuous(BodyRecord& body);
  /// A parked body's velocity from the poses of its last two steps, as Bullet's kinematic bookkeeping
  /// would have left it; parked bodies only keep those poses while they step.
  static void CatchUpParked(BodyRecord& body);
};

}  // namespace tps
