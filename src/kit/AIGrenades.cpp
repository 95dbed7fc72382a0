#include "kit/AIGrenades.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "kit/AIAim.h"
#include "kit/AICover.h"
#include "kit/AITargets.h"
#include "kit/GrenadeThrower.h"
#include "kit/Health.h"
#include "kit/ShotResolver.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Physics.h"

namespace tps {
namespace {

constexpr float kChest = 1.2f;
constexpr float kEye = 1.5f;
// The foe is in cover when still geometry stands between, anywhere but this near the thrower (what
// it stands behind itself is no cover of the foe's).
constexpr float kOwnSide = 1.5f;
// The arc is followed in steps of this many seconds, for at most this long.
constexpr float kArcStep = 0.1f;
constexpr float kLongestFlight = 4.f;
// A grenade that lands within this share of the blast's radius of the foe is as good as on it.
constexpr float kLandingShare = 0.4f;
// Metres an arc must pass over what it clears.
constexpr float kClearance = 0.3f;
// Seconds between looks for a throw (the arcs cost a few rays).
constexpr float kLookEvery = 0.5f;

}  // namespace

AIGrenades::Verdict AIGrenades::Decide(const Situation& now, const Rules& rules) {
  if (now.grenades <= 0) return Verdict::NoGrenades;
  if (rules.hiddenFor <= 0.f) return Verdict::NeverThrows;
  if (now.sees) return Verdict::InSight;
  if (now.sinceSeen < rules.hiddenFor) return Verdict::NotHiddenLongEnough;
  if (now.sinceSeen > rules.memory) return Verdict::SightingTooOld;
  if (ai::FlatDistance(now.foe, now.lastSeenAt) > rules.hideNear) return Verdict::MovedOn;
  const float range = ai::FlatDistance(now.feet, now.foe);
  // Its own blast must not reach it, whatever the rules say.
  if (range < std::max(rules.nearest, now.blastRadius + 1.f)) return Verdict::TooClose;
  if (range > rules.farthest) return Verdict::TooFar;
  if (now.sinceThrow < rules.cooldown) return Verdict::CoolingDown;
  const float keepOff = now.blastRadius + rules.friendMargin;
  for (const glm::vec3& friendFeet : now.friends)
    if (glm::length(friendFeet - now.foe) < keepOff) return Verdict::FriendInBlast;
  return Verdict::Throw;
}

bool AIGrenades::Launch(const glm::vec3& from, const glm::vec3& to, float speed, float gravity, bool steep,
                        glm::vec3& velocity) {
  const glm::vec3 flat(to.x - from.x, 0.f, to.z - from.z);
  const float d = glm::length(flat);
  const float h = to.y - from.y;
  if (speed <= 0.f || gravity <= 0.f) return false;
  if (d < 1e-3f) {
    velocity = glm::vec3(0.f, h >= 0.f ? speed : -speed, 0.f);
    return h <= speed * speed / (2.f * gravity);
  }
  const float v2 = speed * speed;
  const float root = v2 * v2 - gravity * (gravity * d * d + 2.f * h * v2);
  if (root < 0.f) return false;
  const float tangent = (v2 + (steep ? 1.f : -1.f) * std::sqrt(root)) / (gravity * d);
  const float angle = std::atan(tangent);
  velocity = flat / d * (speed * std::cos(angle)) + glm::vec3(0.f, speed * std::sin(angle), 0.f);
  return true;
}

bool AIGrenades::ArcClears(const glm::vec3& from, const glm::vec3& velocity, const glm::vec3& to,
                           float landing, const GameObject* self) {
  const glm::vec3 g = Physics::gravity();
  QueryFilter filter;
  filter.ignoreObject = self;
  glm::vec3 at = from;
  for (float t = 0.f; t < kLongestFlight; t += kArcStep) {
    const float next = t + kArcStep;
    const glm::vec3 ahead = from + velocity * next + 0.5f * g * next * next;
    const glm::vec3 step = ahead - at;
    const float length = glm::length(step);
    if (length > 1e-4f) {
      RaycastHit hit;
      if (ShotResolver::Raycast(at, step / length, length, filter, hit)) {
        // It lands by the foe on the ground (or on the foe); a wall's face in the way is the cover
        // itself, however near.
        const GameObject* struck = hit.gameObject.Get();
        const bool onFoe = struck && struck->GetComponentInParent<Health>();
        return (hit.normal.y > 0.5f || onFoe) && glm::length(hit.point - to) <= landing;
      }
    }
    at = ahead;
    // Coming down below the foe: it fell on open ground by it, or beyond.
    if (velocity.y + g.y * next < 0.f && at.y < to.y - 0.5f) return ai::FlatDistance(at, to) <= landing;
  }
  return false;
}

AIGrenades::Verdict AIGrenades::Plan(const Situation& now, const Rules& rules, glm::vec3& velocity) {
  const Verdict verdict = Decide(now, rules);
  if (verdict != Verdict::Throw) return verdict;
  // Only a foe behind something is worth it: one that walked off into the open is followed instead.
  const glm::vec3 eye = now.feet + glm::vec3(0.f, kEye, 0.f);
  const float range = glm::length(now.foe + glm::vec3(0.f, kChest, 0.f) - eye);
  if (!AICover::Shielded(eye, now.foe + glm::vec3(0.f, kChest, 0.f), range - kOwnSide, now.self))
    return Verdict::NotInCover;
  const float gravity = -Physics::gravity().y;
  const float landing = kLandingShare * now.blastRadius;
  // On the foe, else a little beyond it (the blast still reaches it) for an arc that drops in behind
  // a cover close in front of it; each arc checked a hand's breadth low, so it clears with room.
  glm::vec3 beyond(now.foe.x - now.feet.x, 0.f, now.foe.z - now.feet.z);
  beyond = glm::length(beyond) > 1e-3f ? glm::normalize(beyond) : glm::vec3(0.f);
  const glm::vec3 low(0.f, -kClearance, 0.f);
  for (float past : {0.f, 1.f, 2.f}) {
    const glm::vec3 aim = now.foe + beyond * past;
    for (bool steep : {false, true}) {
      glm::vec3 launch;
      if (!Launch(now.hand, aim, now.speed, gravity, steep, launch)) continue;
      if (!ArcClears(now.hand + low, launch, aim + low, landing, now.self)) continue;
      velocity = launch;
      return Verdict::Throw;
    }
  }
  return Verdict::NoClearArc;
}

bool AIGrenades::Update(float dt, GameObject& self, GrenadeThrower& thrower, const Sighting& foe,
                        float eyeHeight, float hiddenFor, const std::vector<std::string>& friendTags) {
  sinceThrow_ += dt;
  lookClock_ -= dt;
  if (thrower.count <= 0 || hiddenFor <= 0.f || lookClock_ > 0.f) return false;
  lookClock_ = kLookEvery;
  Situation now;
  now.grenades = thrower.count;
  now.feet = self.transform.Position();
  now.foe = foe.at;
  now.sees = foe.sees;
  now.sinceSeen = foe.sinceSeen;
  now.lastSeenAt = foe.lastSeenAt;
  now.sinceThrow = sinceThrow_;
  now.speed = thrower.throwSpeed;
  now.blastRadius = thrower.radius;
  now.self = &self;
  glm::vec3 toward(foe.at.x - now.feet.x, 0.f, foe.at.z - now.feet.z);
  toward = glm::length(toward) > 1e-3f ? glm::normalize(toward) : self.transform.Forward();
  now.hand = thrower.throwPoint ? thrower.throwPoint->transform.Position()
                                : now.feet + glm::vec3(0.f, eyeHeight, 0.f) + toward * 0.4f;
  Rules rules;
  rules.hiddenFor = hiddenFor;
  // The cheap checks first: the friends and the rays only when a throw is otherwise due.
  if (Decide(now, rules) != Verdict::Throw) return false;
  const std::vector<std::string> own{self.tag};
  for (const std::string& tag : friendTags.empty() ? own : friendTags)
    for (const GameObjectRef& ref : AITargets::WithTag(tag)) {
      GameObject* other = ref.Get();
      if (!other || other == &self || !other->activeInHierarchy()) continue;
      if (const Health* h = AITargets::HealthOf(*other); h && h->isDead) continue;
      now.friends.push_back(other->transform.Position());
    }
  glm::vec3 launch;
  if (Plan(now, rules, launch) != Verdict::Throw || !thrower.Lob(now.hand, launch)) return false;
  sinceThrow_ = 0.f;
  ++thrown_;
  return true;
}

}  // namespace tps
