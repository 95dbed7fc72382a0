#include "kit/AICoverTactics.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "kit/AIAim.h"
#include "platform/navigation/NavMesh.h"

namespace tps {
namespace {

constexpr float kArrived = 0.6f;
// A spot it cannot reach in this long is given up.
constexpr float kTravelLimit = 6.f;
constexpr float kSearchAgain = 5.f;
constexpr float kFlankAgain = 8.f;
constexpr float kFlankSide = 8.f;
// How often a held spot is checked against where the foe is now (one ray).
constexpr float kCheckEvery = 2.f;
constexpr float kThreatEye = 1.5f;
constexpr float kChest = 1.2f;
// Peeks without a sight of the foe before the spot is given up.
constexpr int kBlindPeeks = 2;

}  // namespace

// Its own draws, so that fighting from cover leaves the game's random source (aim, spawns) as it was;
// the first draw is seeded from where the fighter stands.
float AICoverTactics::Roll(const glm::vec3& here) {
  if (rollState_ == 0) {
    rollState_ = 2166136261u;
    for (float v : {here.x, here.z})
      rollState_ = (rollState_ ^ static_cast<uint32_t>(std::lround(v * 100.f))) * 16777619u;
    if (rollState_ == 0) rollState_ = 1;
  }
  rollState_ ^= rollState_ << 13;
  rollState_ ^= rollState_ >> 17;
  rollState_ ^= rollState_ << 5;
  return static_cast<float>(rollState_ >> 8) / 16777216.f;
}

void AICoverTactics::Reset() {
  step_ = Step::None;
  clock_ = searchCooldown_ = flankCooldown_ = checkClock_ = 0.f;
  blindPeeks_ = 0;
  fellBack_ = false;
}

bool AICoverTactics::TakeCover(const Situation& now, bool away, float reach) {
  AICover::Query query;
  query.from = now.here;
  query.threat = now.sees ? now.foe : now.lastSeenAt;
  query.nearest = now.nearest;
  query.farthest = away ? now.farthest * 1.5f : now.farthest;
  query.reach = reach;
  query.away = away;
  // Falling back happens once a life: it may look harder.
  query.directions = 8;
  query.step = 2.5f;
  query.self = now.self;
  if (!AICover::Find(query, spot_)) return false;
  step_ = Step::ToCover;
  clock_ = kTravelLimit;
  blindPeeks_ = 0;
  ++covers_;
  return true;
}

// A spot off to the foe's side, about as far from it as the fighter is now, on the mesh.
bool AICoverTactics::StartFlank(const Situation& now) {
  glm::vec3 across = now.lastSeenAt - now.here;
  across.y = 0.f;
  float length = glm::length(across);
  if (length < 2.f) return false;
  across /= length;
  const glm::vec3 side(across.z, 0.f, -across.x);
  const float sign = Roll(now.here) < 0.5f ? -1.f : 1.f;
  for (float s : {sign, -sign}) {
    const glm::vec3 want = now.lastSeenAt - across * (0.4f * length) + side * (s * kFlankSide);
    NavMeshHit hit;
    if (!NavMesh::SamplePosition(want, 3.f, hit)) continue;
    flankGoal_ = hit.position;
    step_ = Step::Flank;
    clock_ = kTravelLimit;
    flankCooldown_ = kFlankAgain;
    ++flanks_;
    return true;
  }
  return false;
}

AICoverTactics::Order AICoverTactics::Update(float dt, const Situation& now, const AICoverStyle& style) {
  Order order;
  searchCooldown_ -= dt;
  flankCooldown_ -= dt;
  if (!now.hasFoe || style.use <= 0.f) {
    step_ = Step::None;
    return order;
  }
  const bool inFight = now.sees || now.sinceSeen < 1.0;

  if (style.fallBackAt > 0.f && !fellBack_ && now.healthShare < style.fallBackAt) {
    fellBack_ = true;  // once a life, found or not
    if (Roll(now.here) < style.use && TakeCover(now, true, 10.f)) ++fallBacks_;
  }
  const bool near = ai::FlatDistance(now.here, now.foe) < 1.2f * now.farthest;
  if (step_ == Step::None && inFight && near && searchCooldown_ <= 0.f) {
    searchCooldown_ = kSearchAgain;
    if (Roll(now.here) < style.use) TakeCover(now, false, 8.f);
  }
  if ((step_ == Step::None || step_ == Step::Hide) && style.flanks && !now.sees && flankCooldown_ <= 0.f &&
      now.sinceSeen > style.flankAfter && now.sinceSeen < 15.0 &&
      ai::FlatDistance(now.here, now.lastSeenAt) < now.farthest)
    StartFlank(now);

  // A spot that the foe has walked round, or that it stands too close to, is left.
  if (step_ == Step::Hide || step_ == Step::Peek) {
    checkClock_ -= dt;
    const float range = ai::FlatDistance(spot_.hide, now.foe);
    bool lost = range < 0.6f * now.nearest;
    if (!lost && now.sees && checkClock_ <= 0.f) {
      checkClock_ = kCheckEvery;
      lost = !AICover::Shielded(now.foe + glm::vec3(0.f, kThreatEye, 0.f),
                                spot_.hide + glm::vec3(0.f, kChest, 0.f), 3.f, now.self);
    }
    if (lost) {
      step_ = Step::None;
      searchCooldown_ = 1.f;
    }
  }

  switch (step_) {
    case Step::None:
      return order;
    case Step::ToCover:
      clock_ -= dt;
      if (ai::FlatDistance(now.here, spot_.hide) < kArrived) {
        step_ = Step::Hide;
        clock_ = style.hideTime;
      } else if (clock_ <= 0.f) {
        step_ = Step::None;
        return order;
      }
      break;
    case Step::Hide:
      clock_ -= dt;
      if (clock_ <= 0.f) {
        step_ = Step::Peek;
        clock_ = style.peekTime;
        sawThisPeek_ = false;
        ++peeks_;
      }
      break;
    case Step::Peek:
      clock_ -= dt;
      sawThisPeek_ = sawThisPeek_ || now.sees;
      if (clock_ <= 0.f) {
        blindPeeks_ = sawThisPeek_ ? 0 : blindPeeks_ + 1;
        if (blindPeeks_ >= kBlindPeeks) {
          step_ = Step::None;
          return order;
        }
        step_ = Step::Hide;
        clock_ = style.hideTime;
      }
      break;
    case Step::Flank:
      clock_ -= dt;
      if (now.sees || clock_ <= 0.f || ai::FlatDistance(now.here, flankGoal_) < kArrived) {
        step_ = Step::None;
        return order;
      }
      order.active = true;
      order.goal = flankGoal_;
      return order;
  }
  order.active = true;
  order.hiding = step_ == Step::Hide;
  order.goal = step_ == Step::Peek ? spot_.peek : spot_.hide;
  return order;
}

}  // namespace tps
