#pragma once
// Builds the small worlds the physics tests and benchmarks run in.
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"

namespace tps {

class BoxCollider;
class Rigidbody;

class PhysicsTestScene {
 public:
  /// A box collider object; with `mass` above 0 a dynamic body, with `kinematic` a kinematic one.
  static GameObject* Box(World& world, const std::string& name, const glm::vec3& position,
                         const glm::vec3& size, float mass = 0.f, bool kinematic = false);
  static GameObject* Sphere(World& world, const std::string& name, const glm::vec3& position, float radius,
                            float mass = 0.f, bool kinematic = false);
  /// A static floor of 20 x 1 x 20 m whose top is at y = 0.
  static GameObject* Floor(World& world);
  /// A trigger box with a probe on it.
  static GameObject* TriggerBox(World& world, const std::string& name, const glm::vec3& position,
                                const glm::vec3& size);
  /// Runs `steps` physics steps of 0.02 s.
  static void Step(int steps);
};

}  // namespace tps
