/*
 * Measures whether a walking character gets anywhere and finds it another spot when it does not.
 * Update compares each frame with an anchor position and a best distance; progress calls Start,
 * which moves both and sets the waiting time to zero.
 */
#include "kit/AIStuckWatch.h"

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include "platform/device/Random.h"
#include "platform/navigation/NavMesh.h"

namespace tps {
namespace {

float Flat(const glm::vec3& a, const glm::vec3& b) {
  return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

}  // namespace

bool AIStuckWatch::FindDetour(const glm::vec3& here, glm::vec3& spot) {
  for (int attempt = 0; attempt < 6; ++attempt) {
    float angle = Random::Range(0.f, 6.2831853f);
    float reach = Random::Range(3.f, 6.f);
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(here + glm::vec3(std::sin(angle), 0.f, std::cos(angle)) * reach, 1.5f, hit))
      continue;
    if (Flat(hit.position, here) < 2.f) continue;
    // Not on the far side of what it is stuck against (an island the way cannot reach).
    NavMeshPath path;
    if (!NavMesh::CalculatePath(here, hit.position, path) || path.status != NavMeshPathStatus::Complete)
      continue;
    spot = hit.position;
    return true;
  }
  return false;
}

void AIStuckWatch::Start(const glm::vec3& position, const glm::vec3& goal) {
  watching_ = true;
  anchor_ = position;
  goal_ = goal;
  bestDistance_ = Flat(position, goal);
  waiting_ = 0.f;
  nextTrip_ = patience;
}

bool AIStuckWatch::Update(float deltaTime, const glm::vec3& position, const glm::vec3& goal,
                          bool wantsToMove) {
  if (!wantsToMove) {
    watching_ = false;
    return false;
  }
  if (!watching_) {
    Start(position, goal);
    return false;
  }
  // A goal that moved (a walking target, a new spot) is measured afresh; moving at all still counts.
  if (Flat(goal, goal_) > 1.f) {
    // waiting_ is kept here, so a goal that keeps jumping cannot hide a character that stands
    // still.
    goal_ = goal;
    bestDistance_ = Flat(position, goal);
  }
  float distance = Flat(position, goal);
  if (distance < bestDistance_ - progressDistance || Flat(position, anchor_) > progressDistance) {
    Start(position, goal);
    return false;
  }
  waiting_ += deltaTime;
  if (waiting_ <= patience) return false;
  // The first frame past the patience adds the whole spell, later ones their own time: with
  // patience 2, waiting_ going from 1.8 to 2.1 adds 2.1, and the next 0.3 s frame adds 0.3.
  stuckSeconds_ += waiting_ - deltaTime < patience ? waiting_ : deltaTime;
  if (waiting_ < nextTrip_) return false;
  // The wait runs on, so with patience 2 the next trip comes at 4 s, then 6.
  nextTrip_ += patience;
  ++stuckCount_;
  return true;
}

}  // namespace tps
