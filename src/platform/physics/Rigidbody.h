#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"

namespace tps {

struct BodyRecord;

/// Makes its object a moving body, carrying every collider on it and on its children (down to the next
/// Rigidbody). A dynamic body is moved by the simulation and writes its pose back to the Transform after
/// each step; a kinematic one follows its Transform and pushes dynamic bodies out of its way.
class Rigidbody : public Component {
  TPS_TYPE(Rigidbody)
 public:
  /// Kilograms; dynamic bodies need more than 0.
  float mass = 1.f;
  /// Linear and angular damping, per second.
  float drag = 0.f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  /// Locks along or about world axes (characters freeze all three rotations).
  bool freezePositionX = false;
  bool freezePositionY = false;
  bool freezePositionZ = false;
  bool freezeRotationX = false;
  bool freezeRotationY = false;
  bool freezeRotationZ = false;
  /// Swept collision for small fast bodies (projectiles, grenades) so they do not pass through walls.
  bool continuousCollision = false;

  ~Rigidbody() override;

  bool isKinematic() const { return kinematic_; }
  /// Takes effect at once. A body let go keeps the velocity it was last moved with, so a ragdoll falls
  /// on with the speed of the run.
  void SetKinematic(bool kinematic);
  /// Metres per second. Kinematic bodies report the velocity of their last move and ignore writes.
  glm::vec3 velocity() const;
  void SetVelocity(glm::vec3 velocity);
  /// Radians per second, about world axes.
  glm::vec3 angularVelocity() const;
  void SetAngularVelocity(glm::vec3 velocity);
  /// The pose the simulation holds for the body (the Transform's after each step).
  glm::vec3 position() const;

  /// A force in newtons, applied through the next step.
  void AddForce(glm::vec3 force);
  /// A change of momentum in N·s, at once.
  void AddImpulse(glm::vec3 impulse);
  void AddForceAtPosition(glm::vec3 force, glm::vec3 worldPoint);
  void AddImpulseAtPosition(glm::vec3 impulse, glm::vec3 worldPoint);
  /// A torque in N·m about world axes, applied through the next step.
  void AddTorque(glm::vec3 torque);
  /// A blast at `center`: an impulse of up to `force` N·s falling off linearly to nothing at `radius`,
  /// lifted by `upwardsModifier` metres (the blast seems to come from that far below the centre).
  void AddExplosionForce(float force, glm::vec3 center, float radius, float upwardsModifier);
  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class JointSet;
  friend class PhysicsWorld;
  BodyRecord* record_ = nullptr;
  bool kinematic_ = false;
  // Kept while the body is not in the physics world, and handed to it when it enters.
  glm::vec3 velocity_{0.f};
  glm::vec3 angularVelocity_{0.f};
};

}  // namespace tps
