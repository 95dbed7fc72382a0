#include "platform/navigation/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/device/Log.h"
#include "platform/navigation/NavCrowd.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshData.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/Navigation.h"
#include "platform/reflect/Reflect.h"

namespace tps {
namespace {

// Further than this from where the agent last put its object, something else moved it.
constexpr float kMovedTolerance = 1e-3f;
// A destination is taken to the nearest mesh point within this box.
const glm::vec3 kDestinationReach(10.f, 10.f, 10.f);
// Slower than this, the heading is left alone.
constexpr float kTurnSpeed = 0.05f;
// Avoidance can settle on standing still behind an agent that stands in the way. Held below a tenth of
// its speed for this long, an agent pushes through (the crowd shoves the other aside) for a while.
constexpr float kStuckSeconds = 0.5f;
constexpr float kPushSeconds = 1.5f;
// A goal moved by up to this much (flat metres) slides the path's end instead of planning again.
constexpr float kTargetSlide = 1.5f;

float Length(const glm::vec3& v) {
  return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}
glm::vec3 V(const float* p) {
  return {p[0], p[1], p[2]};
}
// Raises a finite value to at least `low` and swaps NaN or infinity for `fallback`. For a radius,
// Sane(-1, 0.05, 0.5) gives 0.05 and NaN gives 0.5.
float Sane(float value, float low, float fallback) {
  return std::isfinite(value) ? std::max(value, low) : fallback;
}

bool Pending(unsigned char state) {
  return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
         state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

TPS_REFLECT(NavMeshAgent, Behaviour) {
  type.Property("destination", &NavMeshAgent::destination, &NavMeshAgent::SetDestinationField);
  type.Field("speed", &NavMeshAgent::speed);
  type.Field("acceleration", &NavMeshAgent::acceleration);
  type.Field("angularSpeed", &NavMeshAgent::angularSpeed);
  type.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
  type.Property("remainingDistance", &NavMeshAgent::remainingDistance);
  type.Property("pathPending", &NavMeshAgent::pathPending);
  type.Property("hasPath", &NavMeshAgent::hasPath);
  type.Property("pathStatus", &NavMeshAgent::pathStatus);
  type.Property("isOnNavMesh", &NavMeshAgent::isOnNavMesh);
  type.Property("velocity", &NavMeshAgent::velocity, &NavMeshAgent::SetVelocity);
  type.Property("isStopped", &NavMeshAgent::isStopped, &NavMeshAgent::SetIsStopped);
  type.Field("autoBraking", &NavMeshAgent::autoBraking);
  type.Field("updateRotation", &NavMeshAgent::updateRotation);
  type.Field("updateUpAxis", &NavMeshAgent::updateUpAxis);
  type.Field("radius", &NavMeshAgent::radius);
  type.Field("height", &NavMeshAgent::height);
  type.Field("avoidanceQuality", &NavMeshAgent::avoidanceQuality);
  type.Operation("SetDestination", &NavMeshAgent::SetDestination);
  type.Operation("Warp", &NavMeshAgent::Warp);
  type.Operation("ResetPath", &NavMeshAgent::ResetPath);
}

NavMeshAgent::NavMeshAgent() = default;

NavMeshAgent::~NavMeshAgent() {
  // The crowd slot must be given back, or the crowd would go on steering an agent that no longer
  // has an owner.
  Leave();
  Navigation::Remove(*this);
}

void NavMeshAgent::OnEnable() {
  Navigation::Add(*this);
}

void NavMeshAgent::OnDisable() {
  // Disabling forgets the destination, so enabling again does not resume the walk.
  ResetPath();
  Leave();
  Navigation::Remove(*this);
}

// The one test for being on a mesh: null when the surface is gone or no slot is held. Code that
// uses slot_ goes through here first.
NavCrowd* NavMeshAgent::Crowd() const {
  NavMeshSurface* surface = surface_.Get();
  return surface && slot_ >= 0 ? surface->crowd() : nullptr;
}

bool NavMeshAgent::isOnNavMesh() const {
  return Crowd() != nullptr;
}

bool NavMeshAgent::SetDestination(const glm::vec3& target) {
  destination_ = target;
  wantsPath_ = true;
  requestPending_ = true;
  pathPending_ = true;
  arrived_ = false;
  // A count no update reaches, so the next DistanceLeft() measures afresh.
  remainingAt_ = UINT64_MAX;
  if (Crowd()) Request();
  // Request() clears wantsPath_ when no mesh lies near the target, so that case returns false. Off
  // the mesh the answer is true, as the request is only put off.
  return wantsPath_;
}

void NavMeshAgent::ResetPath() {
  held_.Drop();
  wantsPath_ = requestPending_ = pathPending_ = hasPath_ = arrived_ = false;
  remaining_ = nearRemaining_ = 0.f;
  remainingAt_ = UINT64_MAX;
  if (NavCrowd* crowd = Crowd()) crowd->crowd().resetMoveTarget(slot_);
}

glm::vec3 NavMeshAgent::velocity() const {
  NavCrowd* crowd = Crowd();
  return crowd ? V(crowd->crowd().getAgent(slot_)->vel) : glm::vec3(0.f);
}

void NavMeshAgent::SetVelocity(glm::vec3 velocity) {
  NavCrowd* crowd = Crowd();
  // One NaN or infinite component makes the sum non-finite, so a single test covers all three.
  if (!crowd || !std::isfinite(velocity.x + velocity.y + velocity.z)) return;
  dtCrowdAgent* agent = crowd->crowd().getEditableAgent(slot_);
  for (int i = 0; i < 3; ++i) agent->vel[i] = agent->nvel[i] = velocity[i];
}

bool NavMeshAgent::Warp(const glm::vec3& position) {
  // A warp to nowhere leaves the agent where it is.
  if (!NavMesh::SurfaceAt(position, kRecoverDistance)) return false;
  Leave();
  if (!Attach(position)) return false;
  // Attach() marks a wanted destination as pending again, so the walk continues from the new
  // place.
  if (requestPending_) Request();
  return true;
}

float NavMeshAgent::remainingDistance() const {
  // The order matters: arriving clears hasPath_, so the arrived case must come before the one that
  // returns 0. Until a path is known, the straight line stands in for its length.
  if (pathPending_) return Length(destination_ - transform().Position());
  if (arrived_) return Length(pathEnd_ - transform().Position());
  if (!hasPath_) return 0.f;
  return DistanceLeft();
}

float NavMeshAgent::DistanceLeft() const {
  NavCrowd* crowd = Crowd();
  // A held path's corridor is cut short; the agent stands where it was measured.
  if (!crowd || held_.held()) return remaining_;
  // The corridor is measured at most once per crowd update, however often the distance is read.
  if (remainingAt_ != crowd->updates()) {
    const dtCrowdAgent* agent = crowd->crowd().getAgent(slot_);
    const dtPathCorridor& corridor = agent->corridor;
    remaining_ = crowd->data().PathLength(V(agent->npos), V(corridor.getTarget()), corridor.getPath(),
                                          corridor.getPathCount());
    remainingAt_ = crowd->updates();
  }
  return remaining_;
}

float NavMeshAgent::NearDistanceLeft() const {
  // From the few corners the crowd steers by: exact when they reach the end, otherwise a lower bound.
  NavCrowd* crowd = Crowd();
  const dtCrowdAgent* agent = crowd->crowd().getAgent(slot_);
  glm::vec3 at = V(agent->npos);
  float length = 0.f;
  for (int i = 0; i < agent->ncorners; ++i) {
    glm::vec3 corner = V(&agent->cornerVerts[i * 3]);
    length += Length(corner - at);
    at = corner;
  }
  bool reachesEnd = agent->ncorners > 0 && (agent->cornerFlags[agent->ncorners - 1] & DT_STRAIGHTPATH_END);
  // The rest is taken as a straight line. With corners 3 and then 4 further on and the target 5
  // beyond, the result is 12.
  if (!reachesEnd) length += Length(V(agent->corridor.getTarget()) - at);
  return length;
}

bool NavMeshAgent::Attach(const glm::vec3& position) {
  glm::vec3 nearest;
  NavMeshSurface* surface = NavMesh::SurfaceAt(position, kRecoverDistance, &nearest);
  if (!surface || !surface->crowd()) return false;
  // Provisional values to get a slot; ApplyParameters() replaces them below.
  dtCrowdAgentParams params{};
  params.radius = 0.5f;
  params.height = 2.f;
  int slot = surface->crowd()->Add(nearest, params);
  if (slot < 0) {
    // Joining is tried again before each step, so the warning is given only once per agent.
    if (!warnedFull_)
      Log::Warning("navigation: " + Describe() + " cannot join its crowd, which holds " +
                   std::to_string(NavCrowd::kMaxAgents) + " agents already; it stands still");
    warnedFull_ = true;
    return false;
  }
  // Both must be set before ApplyParameters(), which finds the crowd through them.
  surface_ = surface;
  slot_ = slot;
  ApplyParameters();
  WriteTransform(nearest);
  // A new slot knows no target, so a destination still wanted has to be sent again.
  requestPending_ = wantsPath_;
  remainingAt_ = UINT64_MAX;
  return true;
}

void NavMeshAgent::Leave() {
  held_.Drop();
  // Removal needs surface_ and slot_, so they are cleared only afterwards.
  if (NavCrowd* crowd = Crowd()) crowd->Remove(slot_);
  surface_ = nullptr;
  slot_ = -1;
}

void NavMeshAgent::Detach(const NavMeshSurface& surface) {
  if (surface_.Get() != &surface) return;
  Leave();
  // The destination outlives the surface and is requested again once the agent joins another mesh.
  requestPending_ = wantsPath_;
}

void NavMeshAgent::Request() {
  NavCrowd* crowd = Crowd();
  requestPending_ = false;
  held_.Drop();
  glm::vec3 target;
  targetRef_ = crowd->data().FindNearest(destination_, kDestinationReach, target);
  if (!targetRef_) {
    wantsPath_ = pathPending_ = hasPath_ = false;
    status_ = NavMeshPathStatus::Invalid;
    crowd->crowd().resetMoveTarget(slot_);
    return;
  }
  pathPending_ = true;
  if (MoveTargetAlong(target)) return;
  crowd->crowd().requestMoveTarget(slot_, targetRef_, &target.x);
}

bool NavMeshAgent::MoveTargetAlong(const glm::vec3& target) {
  // A goal that moved a little (a chased foe, a cover spot worked out again) is reached by sliding the
  // path's end over the mesh to it, as long as nothing stands between: asking the crowd to plan again
  // costs a search, and several steps while the search waits its turn. The crowd's own shortcuts tidy
  // the corridor as the agent walks.
  NavCrowd* crowd = Crowd();
  dtCrowdAgent* agent = crowd->crowd().getEditableAgent(slot_);
  dtPathCorridor& corridor = agent->corridor;
  if (!hasPath_ || agent->targetState != DT_CROWDAGENT_TARGET_VALID || agent->targetReplan ||
      agent->partial || corridor.getPathCount() <= 0)
    return false;
  const glm::vec3 end = V(corridor.getTarget());
  const glm::vec2 shift(target.x - end.x, target.z - end.z);
  if (glm::dot(shift, shift) > kTargetSlide * kTargetSlide) return false;
  const dtQueryFilter& filter = NavMeshData::Filter();
  if (!corridor.moveTargetPosition(&target.x, &crowd->data().query(), &filter)) return false;
  const glm::vec3 reached = V(corridor.getTarget());
  const glm::vec2 miss(target.x - reached.x, target.z - reached.z);
  if (glm::dot(miss, miss) > 1e-4f || corridor.getLastPoly() != targetRef_) return false;
  // The slide keeps the old end's height; the end goes on the mesh under the goal.
  std::vector<NavPolyRef> path(corridor.getPath(), corridor.getPath() + corridor.getPathCount());
  corridor.setCorridor(&target.x, path.data(), static_cast<int>(path.size()));
  agent->targetRef = targetRef_;
  for (int i = 0; i < 3; ++i) agent->targetPos[i] = target[i];
  return true;
}

void NavMeshAgent::ApplyParameters() {
  NavCrowd* crowd = Crowd();
  // The crowd's neighbour queries grow with the radius and its steering with speed: values no level needs
  // would stall every frame, so they are held to these ranges.
  float r = InRange(radius, 0.05f, 5.f, 0.5f, "radius");
  float topSpeed = InRange(speed, 0.f, 100.f, 0.f, "speed");
  float accel = InRange(acceleration, 0.f, 1000.f, 8.f, "acceleration");
  if (isStopped_) {
    topSpeed = 0.f;
  } else if (autoBraking && hasPath_ && !pathPending_) {
    // Slow enough to stop at the stopping distance with this acceleration.
    float ahead = std::max(nearRemaining_ - Sane(stoppingDistance, 0.f, 0.f), 0.f);
    topSpeed = std::min(topSpeed, std::sqrt(2.f * accel * ahead));
  }
  dtCrowdAgentParams params{};
  params.radius = r;
  params.height = InRange(height, 0.1f, 20.f, 2.f, "height");
  params.maxAcceleration = accel;
  params.maxSpeed = topSpeed;
  topSpeed_ = topSpeed;
  params.collisionQueryRange = r * 12.f;
  params.pathOptimizationRange = r * 20.f;
  // No separation: it holds agents off goals that have others standing near them.
  params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
  // An agent that is not going anywhere has nothing to steer round, nor one with no other agent within
  // its query range at the last step: its corridor keeps it off the walls, and sampling velocities
  // against the walls alone is most of the crowd's work.
  int quality = std::clamp(avoidanceQuality, 0, 4);
  const bool company = crowd->crowd().getAgent(slot_)->nneis > 0;
  if (pushFor_ <= 0.f && quality > 0 && topSpeed > 0.f && (hasPath_ || pathPending_) && company)
    params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE;
  params.obstacleAvoidanceType = static_cast<unsigned char>(std::max(quality - 1, 0));
  crowd->crowd().updateAgentParameters(slot_, &params);
}

float NavMeshAgent::InRange(float value, float low, float high, float fallback, const char* name) {
  const float kept = std::isfinite(value) ? std::clamp(value, low, high) : fallback;
  if (kept != value && !warnedRange_) {
    warnedRange_ = true;
    Log::Warning("navigation: " + Describe() + " has " + name + " " + std::to_string(value) + ", outside " +
                 std::to_string(low) + ".." + std::to_string(high) + "; using " + std::to_string(kept));
  }
  return kept;
}

void NavMeshAgent::BeforeCrowdStep() {
  glm::vec3 here = transform().Position();
  if (NavCrowd* crowd = Crowd()) {
    const dtCrowdAgent* agent = crowd->crowd().getAgent(slot_);
    // Pushed, teleported, or its polygon went away: back to the nearest point on the mesh.
    if (Length(here - written_) > kMovedTolerance || agent->state == DT_CROWDAGENT_STATE_INVALID) Leave();
  }
  // When no mesh is near or the crowd is full, the agent waits and tries again before the next
  // step.
  if (!Crowd() && !Attach(here)) return;
  ApplyParameters();
  // This comes before the request below, so a path that cannot be resumed is asked for in the same
  // step.
  HoldOrResume();
  if (requestPending_) Request();
}

void NavMeshAgent::HoldOrResume() {
  dtCrowd& crowd = Crowd()->crowd();
  if (held_.held()) {
    if (isStopped_ && hasPath_) return;
    // Pushed off its path while it stood: the way is asked for afresh.
    if (!held_.Resume(crowd, slot_)) requestPending_ = wantsPath_;
    remainingAt_ = UINT64_MAX;
    return;
  }
  if (!isStopped_ || !hasPath_ || pathPending_ || requestPending_ ||
      crowd.getAgent(slot_)->targetState != DT_CROWDAGENT_TARGET_VALID)
    return;
  // Measured before holding, because afterwards the corridor no longer shows the whole way and
  // DistanceLeft() returns this stored value.
  remaining_ = DistanceLeft();
  held_.Hold(crowd, slot_);
}

void NavMeshAgent::AfterCrowdStep(float deltaTime) {
  NavCrowd* crowd = Crowd();
  if (!crowd) return;
  const dtCrowdAgent* agent = crowd->crowd().getAgent(slot_);
  WriteTransform(V(agent->npos));
  Turn(V(agent->vel), deltaTime);
  if (!wantsPath_) return;
  if (held_.held()) {
    // Standing still on purpose: nothing to arrive at until it walks on.
    WatchForHoldUps(Length(V(agent->vel)), deltaTime);
    return;
  }
  if (Pending(agent->targetState)) {
    // A replan keeps following the path it has.
    if (!agent->targetReplan) pathPending_ = true;
  } else if (agent->targetState == DT_CROWDAGENT_TARGET_VALID) {
    pathPending_ = false;
    hasPath_ = true;
    pathEnd_ = V(agent->corridor.getTarget());
    // Complete needs both: the search was not cut short, and the corridor ends on the very polygon
    // that was asked for.
    bool reaches = !agent->partial && agent->corridor.getLastPoly() == targetRef_;
    status_ = reaches ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
  } else if (agent->targetState == DT_CROWDAGENT_TARGET_FAILED) {
    // A failed search drops the destination, so it is not retried until SetDestination() is called
    // again.
    wantsPath_ = pathPending_ = hasPath_ = false;
    status_ = NavMeshPathStatus::Invalid;
    return;
  }
  if (pathPending_ || !hasPath_) return;
  nearRemaining_ = NearDistanceLeft();
  WatchForHoldUps(Length(V(agent->vel)), deltaTime);
  // Close enough that the crowd barely creeps on.
  float tolerance = std::clamp(Sane(radius, 0.f, 0.5f) * 0.1f, 0.01f, 0.1f);
  float stop = Sane(stoppingDistance, 0.f, 0.f) + tolerance;
  // The cheap figure is never more than the full length, so when it is too long the costly
  // measurement can be skipped.
  if (nearRemaining_ <= stop && DistanceLeft() <= stop) Arrive();
}

// Moves the object at its last crowd velocity without a crowd step. written_ moves along, so this
// does not look like an outside move, and the next AfterCrowdStep() puts the crowd's own position
// in its place.
void NavMeshAgent::Coast(float deltaTime) {
  NavCrowd* crowd = Crowd();
  if (!crowd || deltaTime <= 0.f) return;
  // Moved by something else: the next crowd step takes it back as usual.
  if (Length(transform().Position() - written_) > kMovedTolerance) return;
  glm::vec3 velocity = V(crowd->crowd().getAgent(slot_)->vel);
  WriteTransform(written_ + velocity * deltaTime);
  Turn(velocity, deltaTime);
}

void NavMeshAgent::WatchForHoldUps(float currentSpeed, float deltaTime) {
  // While pushing, no stuck time builds up; avoidance returns when this runs out.
  if (pushFor_ > 0.f) {
    pushFor_ = std::max(pushFor_ - deltaTime, 0.f);
    return;
  }
  // At a top speed of 3.5, anything below 0.35 counts as held up. Top speeds up to 0.2 are left
  // out, so an agent that is stopped or braking to a halt does not start to push.
  bool held = topSpeed_ > 0.2f && currentSpeed < 0.1f * topSpeed_;
  stuckFor_ = held ? stuckFor_ + deltaTime : 0.f;
  if (stuckFor_ < kStuckSeconds) return;
  stuckFor_ = 0.f;
  // ApplyParameters() acts on this by leaving out the avoidance flag.
  pushFor_ = kPushSeconds;
}

void NavMeshAgent::Arrive() {
  NavCrowd* crowd = Crowd();
  // Read before the reset below, which cuts the corridor short.
  remaining_ = DistanceLeft();
  crowd->crowd().resetMoveTarget(slot_);
  wantsPath_ = hasPath_ = false;
  arrived_ = true;
  stuckFor_ = pushFor_ = 0.f;
}

void NavMeshAgent::WriteTransform(const glm::vec3& position) {
  transform().SetPosition(position);
  // Read back instead of copied, so a small change made by the transform itself is not taken for
  // an outside move.
  written_ = transform().Position();
}

void NavMeshAgent::Turn(const glm::vec3& velocity, float deltaTime) {
  if (!updateRotation || deltaTime <= 0.f) return;
  glm::vec3 flat(velocity.x, 0.f, velocity.z);
  if (Length(flat) < kTurnSpeed) return;
  glm::quat rotation = transform().Rotation();
  glm::vec3 forward = rotation * glm::vec3(0.f, 0.f, 1.f);
  float current = std::atan2(forward.x, forward.z);
  float wanted = std::atan2(flat.x, flat.z);
  // Picks the shorter way round: from 170 to -170 degrees the difference of -340 becomes a turn of
  // 20.
  float turn = std::remainder(wanted - current, glm::two_pi<float>());
  // At 120 degrees per second, a step of 0.05 s turns by 6 degrees at most.
  float most = glm::radians(Sane(angularSpeed, 0.f, 120.f)) * deltaTime;
  turn = std::clamp(turn, -most, most);
  const glm::vec3 up(0.f, 1.f, 0.f);
  // Rebuilding the rotation from the heading alone removes any tilt; the other branch turns about
  // world up and keeps it.
  if (updateUpAxis)
    transform().SetRotation(glm::angleAxis(current + turn, up));
  else
    transform().SetRotation(glm::angleAxis(turn, up) * rotation);
}

}  // namespace tps
