#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/navigation/NavHeldPath.h"
#include "platform/navigation/NavMeshHit.h"

namespace tps {

class NavCrowd;
class NavMeshSurface;

/// Walks its object over the navigation mesh to a destination, steering round other agents. The
/// navigation system moves it after Update on scaled time and writes its position (and heading, with
/// updateRotation) to the transform. An agent moved off the mesh by something else is put back on the
/// nearest point within kRecoverDistance and goes on to its destination. One held up by others for a
/// moment stops steering round them and pushes through.
class NavMeshAgent : public Behaviour {
  TPS_TYPE(NavMeshAgent)
 public:
  float speed = 3.5f;
  float acceleration = 8.f;
  /// Degrees a second the heading turns towards the direction of travel.
  float angularSpeed = 120.f;
  /// The agent stops this far (along its path) from the destination.
  float stoppingDistance = 0.f;
  /// Slows down in time to stop at the destination; without it the agent keeps its speed to the end.
  bool autoBraking = true;
  bool updateRotation = true;
  /// Keeps the object upright while it turns; off, it turns about world up and keeps its tilt.
  bool updateUpAxis = true;
  float radius = 0.5f;
  float height = 2.f;
  /// How carefully it steers round other agents: 0 not at all, 1 coarse ... 4 finest (costs the most).
  int avoidanceQuality = 4;

  static constexpr float kRecoverDistance = 4.f;

  NavMeshAgent();
  ~NavMeshAgent() override;

  const glm::vec3& destination() const { return destination_; }
  /// Asks for a path to `target` (the nearest point on the mesh to it); it is worked out in the next
  /// navigation update, until which pathPending is true. False when nothing on the mesh is near it.
  bool SetDestination(const glm::vec3& target);
  /// Along the path to its end; the straight distance while the path is pending; 0 with no path.
  float remainingDistance() const;
  bool pathPending() const { return pathPending_; }
  /// A path is being followed (complete or partial); false once the agent has arrived.
  bool hasPath() const { return hasPath_; }
  NavMeshPathStatus pathStatus() const { return status_; }
  bool isOnNavMesh() const;
  glm::vec3 velocity() const;
  /// Replaces the current velocity; steering takes over again from there.
  void SetVelocity(glm::vec3 velocity);
  bool isStopped() const { return isStopped_; }
  /// Stopped, the agent brakes and stays put but keeps its path.
  void SetIsStopped(bool stopped) { isStopped_ = stopped; }
  /// Moves the agent at once to the mesh point nearest `position`, keeping its destination; false when
  /// there is none within kRecoverDistance.
  bool Warp(const glm::vec3& position);
  /// Forgets the path; the agent brakes to a stop.
  void ResetPath();

  void OnEnable() override;
  void OnDisable() override;

  /// Before the crowd moves: joins a mesh, takes back an agent moved off its place, passes on settings
  /// and a new destination.
  void BeforeCrowdStep();
  /// After the crowd moved: writes the transform and follows the path's state.
  void AfterCrowdStep(float deltaTime);
  /// A frame without a crowd step: goes on at its velocity.
  void Coast(float deltaTime);
  /// `surface` drops its mesh: the agent leaves it and joins another (or the rebuilt one) later.
  void Detach(const NavMeshSurface& surface);

  void SetDestinationField(const glm::vec3& target) { SetDestination(target); }

 private:
  NavCrowd* Crowd() const;
  bool Attach(const glm::vec3& position);
  void Leave();
  void Request();
  bool MoveTargetAlong(const glm::vec3& target);
  void Arrive();
  void WatchForHoldUps(float currentSpeed, float deltaTime);
  void ApplyParameters();
  float InRange(float value, float low, float high, float fallback, const char* name);
  void WriteTransform(const glm::vec3& position);
  void Turn(const glm::vec3& velocity, float deltaTime);
  float DistanceLeft() const;
  float NearDistanceLeft() const;

  void HoldOrResume();

  Ref<NavMeshSurface> surface_;
  NavHeldPath held_;
  int slot_ = -1;
  glm::vec3 destination_{0.f};
  glm::vec3 pathEnd_{0.f};
  glm::vec3 written_{0.f};
  bool wantsPath_ = false;
  bool requestPending_ = false;
  bool pathPending_ = false;
  bool hasPath_ = false;
  bool arrived_ = false;
  bool isStopped_ = false;
  bool warnedFull_ = false;
  bool warnedRange_ = false;
  NavMeshPathStatus status_ = NavMeshPathStatus::Invalid;
  unsigned int targetRef_ = 0;
  float nearRemaining_ = 0.f;
  float topSpeed_ = 0.f;
  float stuckFor_ = 0.f;
  float pushFor_ = 0.f;
  mutable float remaining_ = 0.f;
  mutable uint64_t remainingAt_ = UINT64_MAX;
};

}  // namespace tps
