#include "kit/AICover.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/geometric.hpp>

#include "kit/AIAim.h"
#include "kit/Health.h"
#include "kit/ShotResolver.h"
#include "platform/core/GameObject.h"
#include "platform/navigation/NavMesh.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace tps {
namespace {

constexpr float kChest = 1.2f;      // the chest others aim at: what the cover must hide
constexpr float kThreatEye = 1.5f;  // the foe looks from its eye
constexpr float kHug = 0.35f;       // a spot keeps this far off the mesh's edge
constexpr float kProbe = 2.6f;      // the obstacle must be this near on the threat's side
constexpr float kPeekStep = 1.3f;
constexpr float kOutOfBody = 0.7f;  // sideways from the hide spot to see past the obstacle

struct Candidate {
  AICoverSpot spot;
  glm::vec3 toThreat{0.f};
  float score = 0.f;
};

glm::vec3 Flat(glm::vec3 v) {
  v.y = 0.f;
  float length = glm::length(v);
  return length > 1e-4f ? v / length : glm::vec3(0.f, 0.f, 1.f);
}

// A step sideways from the hide spot that the mesh allows, on the side where the obstacle ends first.
glm::vec3 PeekFrom(const glm::vec3& hide, const glm::vec3& towardThreat) {
  const glm::vec3 side(towardThreat.z, 0.f, -towardThreat.x);
  glm::vec3 best = hide;
  float bestFree = -1.f;
  for (float sign : {1.f, -1.f}) {
    glm::vec3 to = hide + side * (sign * kPeekStep);
    NavMeshHit hit;
    bool stopped = NavMesh::Raycast(hide, to, hit);
    glm::vec3 end = stopped ? hit.position : to;
    // From the end of the step, is the way toward the threat open?
    NavMeshHit ahead;
    bool blocked = NavMesh::Raycast(end, end + towardThreat * kProbe, ahead);
    float free = (blocked ? ahead.distance : kProbe) + ai::FlatDistance(end, hide) * 0.5f;
    if (free > bestFree) {
      bestFree = free;
      best = end;
    }
  }
  return best;
}

// From a standing chest at `feet`, the foe's eye can be seen: nothing still in between.
bool SeesFrom(const glm::vec3& feet, const glm::vec3& threatEye, const GameObject* self) {
  const glm::vec3 chest = feet + glm::vec3(0.f, kChest, 0.f);
  glm::vec3 to = threatEye - chest;
  const float distance = glm::length(to);
  if (distance < 1e-3f) return true;
  QueryFilter filter;
  filter.ignoreObject = self;
  RaycastHit hit;
  const float reach = std::max(0.f, distance - kOutOfBody);
  if (!ShotResolver::Raycast(chest, to / distance, reach, filter, hit)) return true;
  const GameObject* struck = hit.gameObject.Get();
  return hit.rigidbody.Get() || (struck && struck->GetComponentInParent<Health>());
}

}  // namespace

bool AICover::Shielded(const glm::vec3& threatEye, const glm::vec3& point, float margin,
                       const GameObject* self) {
  glm::vec3 to = point - threatEye;
  float distance = glm::length(to);
  if (distance < 1e-3f) return false;
  QueryFilter filter;
  filter.ignoreObject = self;
  RaycastHit hit;
  // The ray leaves from outside the foe's own body, which it would strike first.
  const glm::vec3 dir = to / distance;
  if (distance < kOutOfBody + margin) return false;
  if (!ShotResolver::Raycast(threatEye + dir * kOutOfBody, dir, distance - kOutOfBody, filter, hit))
    return false;
  if (distance - kOutOfBody - hit.distance > margin) return false;
  // A character or anything that moves is no cover.
  if (hit.rigidbody.Get()) return false;
  const GameObject* struck = hit.gameObject.Get();
  return struck && !struck->GetComponentInParent<Health>();
}

bool AICover::Find(const Query& query, AICoverSpot& spot) {
  std::vector<Candidate> found;
  found.reserve(static_cast<size_t>(std::max(1, query.directions)));
  // The first way leads straight away from the threat: behind what stands there.
  const glm::vec3 away = Flat(query.from - query.threat);
  const float start = std::atan2(away.x, away.z);
  const float ownRange = ai::FlatDistance(query.from, query.threat);
  const int directions = std::max(1, query.directions);
  for (int i = 0; i < directions; ++i) {
    const float angle = start + 6.2831853f * static_cast<float>(i) / static_cast<float>(directions);
    const glm::vec3 dir(std::sin(angle), 0.f, std::cos(angle));
    // Points round the bot, each moved onto the mesh (a point inside something lands at its edge).
    for (float along = 1.5f; along <= query.reach; along += std::max(0.5f, query.step)) {
      NavMeshHit onMesh;
      if (!NavMesh::SamplePosition(query.from + dir * along, 1.5f, onMesh)) continue;
      const glm::vec3 point = onMesh.position;
      const glm::vec3 toThreat = Flat(query.threat - point);
      NavMeshHit ahead;
      // Open ground toward the foe is no cover; the mesh stops short of whatever stands there.
      if (!NavMesh::Raycast(point, point + toThreat * kProbe, ahead)) continue;
      const glm::vec3 hide = ahead.position - toThreat * kHug;
      const float range = ai::FlatDistance(hide, query.threat);
      if (range < query.nearest || range > query.farthest) continue;
      if (query.away && range < ownRange + 2.f) continue;
      Candidate c;
      c.spot.hide = hide;
      c.toThreat = toThreat;
      // Near spots first; the middle of the fighting range is worth a few metres.
      const float middle = 0.5f * (query.nearest + query.farthest);
      c.score = ai::FlatDistance(query.from, hide) + 0.3f * std::abs(range - middle) +
                (query.away ? -0.5f * range : 0.f);
      found.push_back(c);
    }
  }
  std::sort(found.begin(), found.end(),
            [](const Candidate& a, const Candidate& b) { return a.score < b.score; });
  const int count = static_cast<int>(found.size());
  const glm::vec3 eye = query.threat + glm::vec3(0.f, kThreatEye, 0.f);
  for (int i = 0; i < std::min(count, kMostRays); ++i) {
    Candidate& c = found[static_cast<size_t>(i)];
    if (!Shielded(eye, c.spot.hide + glm::vec3(0.f, kChest, 0.f), kProbe + kHug + 0.5f, query.self)) continue;
    // The step aside is worked out only for the few spots tried: four rays over the mesh each.
    c.spot.peek = PeekFrom(c.spot.hide, c.toThreat);
    // A spot is only worth it when the step aside shows the foe; else try the other side.
    AICoverSpot chosen = c.spot;
    if (!SeesFrom(chosen.peek, eye, query.self)) {
      const glm::vec3 side = chosen.hide + (chosen.hide - chosen.peek);
      NavMeshHit onMesh;
      if (!NavMesh::SamplePosition(side, 0.5f, onMesh) || !SeesFrom(onMesh.position, eye, query.self))
        continue;
      chosen.peek = onMesh.position;
    }
    spot = chosen;
    return true;
  }
  return false;
}

}  // namespace tps
