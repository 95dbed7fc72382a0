#include "platform/physics/RestWatch.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "platform/physics/PhysicsRecords.h"

namespace tps {
namespace {

// How far any point of a body's shapes may drift, and for how long at least, while it counts as still.
constexpr float kStillDistance = 0.02f;
constexpr float kStillSeconds = 0.3f;
// A body let go has begun to fall (or to be thrown) once it is this far from where it was let go.
constexpr float kOnItsWay = 0.25f;

bool Asleep(const BodyRecord& b) {
  return b.body->getActivationState() == ISLAND_SLEEPING;
}

// Whether the body's shapes are still about where they were: its origin, and how far the turn since
// carries the farthest points along each of its axes. A capsule or ball turning about its own axis on
// the ground moves no point far and counts as still.
bool Near(const PhysicsPose& now, const RestRecord& r) {
  const glm::vec3 moved = now.position - r.position;
  if (glm::dot(moved, moved) > kStillDistance * kStillDistance) return false;
  const glm::mat3 a = glm::mat3_cast(now.rotation), b = glm::mat3_cast(r.rotation);
  float drift = 0;
  for (int axis = 0; axis < 3; ++axis) {
    const float d = r.reach[axis] * glm::length(a[axis] - b[axis]);
    drift += d * d;
  }
  return drift <= kStillDistance * kStillDistance;
}

void Watch(BodyRecord& b, float seconds) {
  RestRecord& r = b.rest;
  if (!r.onItsWay) {
    const glm::vec3 d = b.pose.position - r.letGoPosition;
    r.onItsWay = b.awakeSteps == 0 || glm::dot(d, d) >= kOnItsWay * kOnItsWay;
  }
  if (Near(b.pose, r)) {
    r.stillSeconds += seconds;
    return;
  }
  r.position = b.pose.position;
  r.rotation = b.pose.rotation;
  r.stillSeconds = 0;
}

}  // namespace

void RestWatch::LetGo(BodyRecord& b) {
  const btTransform& t = b.body->getWorldTransform();
  b.rest = RestRecord{};
  b.rest.letGoPosition = b.rest.position = ToGlm(t.getOrigin());
  b.rest.rotation = ToGlm(t.getRotation());
  btTransform identity;
  identity.setIdentity();
  btVector3 min, max;
  b.body->getCollisionShape()->getAabb(identity, min, max);
  b.rest.reach = glm::max(glm::abs(ToGlm(min)), glm::abs(ToGlm(max)));
}

void RestWatch::AfterStep(std::vector<std::unique_ptr<BodyRecord>>& bodies, float seconds) {
  islands_.clear();
  auto island = [this](const BodyRecord& b) {
    const int tag = b.body->getIslandTag();
    return std::find_if(islands_.begin(), islands_.end(), [tag](const auto& i) { return i.first == tag; });
  };
  for (auto& record : bodies) {
    BodyRecord& b = *record;
    if (b.kinematic || Asleep(b)) continue;
    Watch(b, seconds);
    const bool still = b.rest.onItsWay && b.rest.stillSeconds >= kStillSeconds;
    auto it = island(b);
    if (it == islands_.end())
      islands_.emplace_back(b.body->getIslandTag(), still);
    else
      it->second = it->second && still;
  }
  if (std::none_of(islands_.begin(), islands_.end(), [](const auto& i) { return i.second; })) return;
  for (auto& record : bodies) {
    BodyRecord& b = *record;
    if (b.kinematic || Asleep(b)) continue;
    auto it = island(b);
    if (it == islands_.end() || !it->second) continue;
    b.body->setLinearVelocity(btVector3(0, 0, 0));
    b.body->setAngularVelocity(btVector3(0, 0, 0));
    b.body->setActivationState(ISLAND_SLEEPING);
    b.rest.stillSeconds = 0;
  }
}

}  // namespace tps
