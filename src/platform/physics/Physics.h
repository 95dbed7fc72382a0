#pragma once
#include <cstdint>
#include <limits>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/physics/RaycastHit.h"

namespace tps {

class Collider;
class GameObject;

/// Which colliders a query considers.
struct QueryFilter {
  /// Bit N set: colliders on objects of layer N count.
  uint32_t layerMask = 0xffffffffu;
  /// Trigger volumes are skipped unless asked for (shots and sweeps pass through them).
  bool hitTriggers = false;
  /// Colliders on this object and its children are skipped (the caster's own capsule and limbs).
  const GameObject* ignoreObject = nullptr;
};

/// The physics of the running world: stepping (the "physics" system, once per fixed step), layers,
/// and queries against the colliders as they are now. Queries see kinematic bodies and moving static
/// colliders where their Transforms are at the moment of the query.
class Physics {
 public:
  static constexpr uint32_t kAllLayers = 0xffffffffu;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  /// Starts physics on the current world (with the colliders already live in it). Headless or not,
  /// physics is the same. Starting again replaces the running physics.
  static void Start();
  /// Takes every body out of Bullet and the system off its world.
  static void Stop();
  static bool IsRunning();
  /// One step of `seconds`: Transforms in, simulation, poses out, then the step's trigger and contact
  /// events. The physics system calls it with the fixed step; tests and tools may call it directly.
  static void Simulate(float seconds);
  /// Brings every static and kinematic collider to its Transform now (queries do this for the ones
  /// that move; the step does it for all).
  static void SyncTransforms();

  static glm::vec3 gravity();
  static void SetGravity(glm::vec3 gravity);

  /// Whether objects of layers `a` and `b` collide and trigger each other (all pairs do at start).
  static void IgnoreLayerCollision(int a, int b, bool ignore = true);
  static bool GetIgnoreLayerCollision(int a, int b);
  /// Stops (or restarts) contacts and triggers between two colliders. Forgotten when either leaves the
  /// physics world. Colliders that share a body with others stand for their whole body here.
  static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
  static bool GetIgnoreCollision(const Collider& a, const Collider& b);

  /// The nearest collider along the ray within `maxDistance`.
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      uint32_t layerMask, RaycastHit& hit);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      const QueryFilter& filter, RaycastHit& hit);
  /// Every collider along the ray, nearest first (one hit a collider).
  static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, const QueryFilter& filter = {});
  /// A sphere swept from `origin`; colliders it already touches at the start are not reported.
  static bool SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                         const QueryFilter& filter, RaycastHit& hit);
  /// A capsule swept along `direction`: the convex sweep a character controller slides with. `point1`
  /// and `point2` are the centres of its two end spheres.
  static bool CapsuleCast(const glm::vec3& point1, const glm::vec3& point2, float radius,
                          const glm::vec3& direction, float maxDistance, const QueryFilter& filter,
                          RaycastHit& hit);
  /// Colliders overlapping the shape, in the order they entered the physics world.
  static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius,
                                              const QueryFilter& filter = {});
  static std::vector<Collider*> OverlapCapsule(const glm::vec3& point1, const glm::vec3& point2, float radius,
                                               const QueryFilter& filter = {});
  static std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& rotation, const QueryFilter& filter = {});
};

}  // namespace tps
