/*
 * Runs a fighting bot as one decision pass a frame. Update deals with death and new hits first,
 * then lets Think choose a target and Look test the sight line on their own slower clocks. What
 * they find (target_, sees_, lastSeen_, lastSeenAt_) decides the state and steers cover, walking,
 * turning, grenades and shooting, in that order, with Reload and Animate last. Setting sinceLook_
 * to 1e9 forces a fresh look in the next pass, or in the same one when it is done before the look.
 */
#include "kit/AIShooter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "kit/AIAim.h"
#include "kit/AIGrenades.h"
#include "kit/AIProfile.h"
#include "kit/AISight.h"
#include "kit/AITargets.h"
#include "kit/GrenadeThrower.h"
#include "kit/Health.h"
#include "kit/ShooterWeapon.h"
#include "kit/WeaponEquip.h"
#include "platform/animation/Animator.h"
#include "platform/device/Random.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {

TPS_REFLECT(AIShooter, Behaviour) {
  type.Field("targetTags", &AIShooter::targetTags);
  type.Field("detectRange", &AIShooter::detectRange);
  type.Field("fieldOfView", &AIShooter::fieldOfView);
  type.Field("attackRange", &AIShooter::attackRange);
  type.Field("minDistance", &AIShooter::minDistance);
  type.Field("maxDistance", &AIShooter::maxDistance);
  type.Field("eyeHeight", &AIShooter::eyeHeight);
  type.Field("aimHeight", &AIShooter::aimHeight);
  type.Field("thinkInterval", &AIShooter::thinkInterval);
  type.Field("sightInterval", &AIShooter::sightInterval);
  type.Field("memoryTime", &AIShooter::memoryTime);
  type.Field("difficulty", &AIShooter::difficulty);
  type.Field("strafeDistance", &AIShooter::strafeDistance);
  type.Field("friendTags", &AIShooter::friendTags);
  type.Field("sightMask", &AIShooter::sightMask);
  type.Field("handAdjustment", &AIShooter::handAdjustment);
  type.Field("agent", &AIShooter::agent);
  type.Field("weapon", &AIShooter::weapon);
  type.Field("animator", &AIShooter::animator);
  type.Property("state", &AIShooter::stateValue);
  type.Property("seesTarget", &AIShooter::seesTarget);
  type.Property("coverStep", &AIShooter::coverStepValue);
  type.Property("grenadesThrown", &AIShooter::grenadesThrown);
  type.Operation("SetMaxHealth", &AIShooter::SetMaxHealth);
  type.Operation("SetHandAdjustment", &AIShooter::SetHandAdjustment);
  type.Operation("SetDifficulty", &AIShooter::SetDifficulty);
}

namespace {

constexpr float kDetourTime = 2.5f;
// Within this angle of its target it opens fire.
constexpr float kFireCone = 12.f;
// Slower than this (m/s) a bot stands.
constexpr float kMovingSpeed = 0.3f;

using ai::FlatDistance;
using ai::Wander;

}  // namespace

Health* AIShooter::OwnHealth() const {
  if (Health* h = health_.Get()) return h;
  return gameObject().GetComponentInParent<Health>();
}

NavMeshAgent* AIShooter::Legs() const {
  NavMeshAgent* legs = agent ? agent.Get() : gameObject().GetComponent<NavMeshAgent>();
  return legs && legs->isActiveAndEnabled() ? legs : nullptr;
}

void AIShooter::SetMaxHealth(int value) {
  if (Health* h = OwnHealth()) h->SetMaxHealth(value, true);
}

ShooterWeapon* AIShooter::Weapon() const {
  if (ShooterWeapon* w = weapon.Get()) return w;
  WeaponEquip* equip = equip_.Get();
  if (!equip) equip = gameObject().GetComponentInChildren<WeaponEquip>();
  if (equip)
    if (ShooterWeapon* w = equip->currentWeapon()) return w;
  return gameObject().GetComponentInChildren<ShooterWeapon>();
}

void AIShooter::Start() {
  // The parts a bot works with every frame, found once.
  health_ = gameObject().GetComponentInParent<Health>();
  equip_ = gameObject().GetComponentInChildren<WeaponEquip>();
  // With a WeaponEquip the field stays empty: Weapon() prefers it, so filling it here would tie
  // the bot to its first gun after a switch.
  if (!weapon && !equip_) weapon = gameObject().GetComponentInChildren<ShooterWeapon>();
  if (!animator) animator = gameObject().GetComponentInChildren<Animator>();
  thrower_ = gameObject().GetComponentInChildren<GrenadeThrower>();
}

// Drops this frame's tag lists, which may have been gathered before this bot was active, and makes
// the first Update think and look at once.
void AIShooter::OnEnable() {
  AITargets::Forget();
  sinceThink_ = sinceLook_ = 1e9f;
}

void AIShooter::Halt() {
  if (ShooterWeapon* w = Weapon()) w->ReleaseTrigger();
  if (NavMeshAgent* legs = Legs()) legs->SetIsStopped(true);
  walking_ = false;
}

void AIShooter::OnDisable() {
  if (ShooterWeapon* w = Weapon()) w->ReleaseTrigger();
}

void AIShooter::CancelDance() {
  ++danceCancels_;
  if (Animator* a = animator.Get())
    if (a->isActiveAndEnabled() && a->HasParameter(kDanceCancel)) a->SetTrigger(kDanceCancel);
}

void AIShooter::Think() {
  GameObject* current = target_.Get();
  GameObject* best = AITargets::Nearest(gameObject(), targetTags, detectRange, current);
  // A new target must be seen in its own right: sees_ is cleared so Look starts the reaction time
  // again, and the look is due in this same Update.
  if (best != current) {
    sees_ = false;
    sinceLook_ = 1e9f;
  }
  target_ = best;
}

void AIShooter::Look(GameObject& target, const glm::vec3& eye, const glm::vec3& aimPoint) {
  AISight sight;
  sight.fieldOfView = fieldOfView;
  sight.range = detectRange;
  sight.mask = static_cast<uint32_t>(sightMask);
  bool saw = sees_;
  sees_ = sight.Sees(gameObject(), target, eye, transform().Forward(), aimPoint);
  if (!sees_) return;
  // The delay starts on the change from unseen to seen, so a foe that slips out of sight for one
  // look costs the bot its reaction time again.
  if (!saw) reactionLeft_ = Tuning().reactionTime;
  lastSeen_ = Time::time();
  lastSeenAt_ = target.transform.Position();
}

// Called from Update when health has dropped. A bot that already sees its target keeps to it
// whoever fired; otherwise the search climbs from the sender through its parents to the first with
// a target tag.
void AIShooter::OnHit(const Damage& damage) {
  CancelDance();
  GameObject* from = damage.sender.Get();
  if (!from || sees_) return;
  // Shot from out of sight: face the shooter, and fight it when it is one of ours to fight.
  auto isFoe = [this](const GameObject& g) {
    return std::find(targetTags.begin(), targetTags.end(), g.tag) != targetTags.end();
  };
  for (GameObject* g = from; g; g = g->parent())
    if (isFoe(*g)) {
      target_ = g;
      sinceLook_ = 1e9f;
      break;
    }
  // Noted even when the sender is no foe: a lastSeen_ under a second old makes Update turn the bot
  // toward lastSeenAt_.
  lastSeen_ = Time::time();
  lastSeenAt_ = from->transform.Position();
}

void AIShooter::TurnToward(const glm::vec3& point, float deltaTime) {
  glm::vec3 to = point - transform().Position();
  if (to.x * to.x + to.z * to.z < 1e-6f) return;
  float want = glm::degrees(std::atan2(to.x, to.z));
  float now = ai::YawOf(transform().Forward());
  float step = Tuning().turnSpeed * deltaTime;
  // remainder brings the difference into -180..180, so the turn goes the short way: from -170 to
  // 170 the raw 340 becomes -20. The clamp then limits it to what turnSpeed allows this frame.
  float turn = std::clamp(std::remainder(want - now, 360.f), -step, step);
  transform().SetRotation(glm::angleAxis(glm::radians(now + turn), glm::vec3(0.f, 1.f, 0.f)));
}

// Callers may repeat this each frame with a drifting goal. goal_ follows it for the stuck watch,
// while sentGoal_ holds what the agent was last asked for, so a drift of 0.5 m is not sent on
// while the agent has a path.
void AIShooter::WalkTo(NavMeshAgent& legs, const glm::vec3& goal, float stoppingDistance) {
  walking_ = true;
  goal_ = goal;
  legs.stoppingDistance = stoppingDistance;
  legs.SetIsStopped(false);
  // A new request makes the crowd plan again: only when the goal has moved enough to matter.
  if (FlatDistance(goal, sentGoal_) > 0.75f ||
      (!legs.hasPath() && !legs.pathPending() &&
       FlatDistance(goal, transform().Position()) > stoppingDistance + 0.5f)) {
    legs.SetDestination(goal);
    sentGoal_ = goal;
  }
}

bool AIShooter::PickDetour(const glm::vec3& here) {
  if (!AIStuckWatch::FindDetour(here, detourGoal_)) return false;
  detourUntil_ = Time::time() + kDetourTime;
  ++detours_;
  return true;
}

AICoverTactics::Order AIShooter::PlanCover(GameObject& target, float deltaTime) {
  AICoverTactics::Situation now;
  now.hasFoe = true;
  now.here = transform().Position();
  now.foe = target.transform.Position();
  now.sees = sees_;
  now.sinceSeen = Time::time() - lastSeen_;
  now.lastSeenAt = lastSeenAt_;
  if (Health* own = OwnHealth()) now.healthShare = own->fraction();
  now.nearest = minDistance;
  // At least 1 m beyond nearest, so the band does not close up: with minDistance 5 an attackRange
  // of 4 gives 6.
  now.farthest = std::max(minDistance + 1.f, attackRange);
  now.self = &gameObject();
  return cover_.Update(deltaTime, now, Tuning().cover);
}

// The first case that fits wins: a running detour, a cover order, the search for a foe out of
// sight, closing in, backing off, strafing, standing still. The stuck watch then judges the goal
// just set.
void AIShooter::Walk(NavMeshAgent& legs, GameObject& target, float distance, float deltaTime,
                     const AICoverTactics::Order& cover) {
  glm::vec3 here = transform().Position();
  glm::vec3 there = target.transform.Position();
  if (Time::time() < detourUntil_ && FlatDistance(here, detourGoal_) > 0.75f) {
    WalkTo(legs, detourGoal_, 0.f);
  } else if (cover.active) {
    WalkTo(legs, cover.goal, 0.2f);
  } else if (!sees_) {
    // Where it was last seen, if lately; else where it is (the bot knows which way the fight is).
    bool remembers = Time::time() - lastSeen_ < memoryTime;
    WalkTo(legs, remembers && FlatDistance(here, lastSeenAt_) > 1.f ? lastSeenAt_ : there, 1.f);
  } else if (distance > maxDistance) {
    // Stops at the middle of the band (8.5 m for 5 and 12), not at its edge, so a small step by
    // the foe does not set it walking again.
    WalkTo(legs, there, 0.5f * (minDistance + maxDistance));
  } else if (distance < minDistance) {
    glm::vec3 away = here - there;
    away.y = 0.f;
    float length = glm::length(away);
    away = length > 1e-3f ? away / length : -transform().Forward();
    NavMeshHit hit;
    // Backs off by what is missing to the middle of the band: at 3 m with 5 and 12 that is 5.5 m.
    // If the mesh has no point near, the raw spot is used.
    glm::vec3 spot = here + away * (0.5f * (minDistance + maxDistance) - distance);
    if (NavMesh::SamplePosition(spot, 2.f, hit)) spot = hit.position;
    WalkTo(legs, spot, 0.f);
  } else if (Tuning().strafe && strafeDistance > 0.f) {
    strafeClock_ -= deltaTime;
    glm::vec3 to = there - here;
    glm::vec3 side = glm::normalize(glm::vec3(to.z, 0.f, -to.x) + glm::vec3(1e-6f, 0.f, 0.f));
    if (strafeClock_ <= 0.f || (walking_ && FlatDistance(here, goal_) < 0.4f)) {
      strafeSide_ = -strafeSide_;
      strafeClock_ = Random::Range(1.2f, 2.4f);
      NavMeshHit hit;
      glm::vec3 spot = here + side * (strafeSide_ * strafeDistance);
      if (NavMesh::SamplePosition(spot, 1.f, hit)) spot = hit.position;
      WalkTo(legs, spot, 0.f);
    }
  } else {
    legs.SetIsStopped(true);
    walking_ = false;
  }

  // The 0.5 m margin matches the one in WalkTo: a bot that has as good as arrived is not counted
  // as stuck.
  bool wants = walking_ && !legs.isStopped() && FlatDistance(here, goal_) > legs.stoppingDistance + 0.5f;
  if (stuck_.Update(deltaTime, here, goal_, wants)) {
    // No way forward here: go by another spot, and ask afresh for the way after it.
    if (PickDetour(here)) {
      legs.ResetPath();
      // A far-off sentGoal_ makes WalkTo send the detour whatever was asked for before.
      sentGoal_ = glm::vec3(1e9f);
      WalkTo(legs, detourGoal_, 0.f);
    }
  }
}

void AIShooter::Shoot(ShooterWeapon& gun, const glm::vec3& eye, const glm::vec3& aimPoint, float deltaTime) {
  const AIDifficulty& tuning = Tuning();
  // The delay runs down only here, while the bot is fighting, so a foe first seen beyond
  // attackRange still costs the full time once it comes into range.
  reactionLeft_ = std::max(0.f, reactionLeft_ - deltaTime);
  if (reactionLeft_ > 0.f) {
    gun.ReleaseTrigger();
    burstClock_ = 0;  // the first burst opens when it has reacted
    return;
  }
  glm::vec3 to = aimPoint - eye;
  float facing = std::abs(std::remainder(ai::YawOf(to) - ai::YawOf(transform().Forward()), 360.f));
  burstClock_ += deltaTime;
  // One cycle is burst then pause: with a burstTime of 0.5 and a burstPause of 1 it may fire for
  // the first 0.5 s of every 1.5.
  if (burstClock_ >= tuning.burstTime + tuning.burstPause) burstClock_ = 0;
  bool inBurst = burstClock_ < tuning.burstTime;
  if (facing > kFireCone || !inBurst || gun.isReloading()) {
    gun.ReleaseTrigger();
    return;
  }
  gun.SetAim(eye, Wander(glm::normalize(to), tuning.aimError));
  if (gun.autoFire) {
    if (!gun.triggerHeld()) gun.PullTrigger();
  } else {
    gun.FireForward();
  }
}

void AIShooter::Reload(ShooterWeapon& gun, bool fighting, bool hiding) {
  if (gun.isReloading() || gun.magazineSize <= 0) return;
  // Down behind cover is the time to top up.
  bool empty = gun.ammoInMagazine <= 0 || (hiding && gun.ammoInMagazine * 10 < gun.magazineSize * 7);
  // In whole numbers: a magazine of 30 is topped up below 21 rounds when hiding, and below 12 when
  // no fight is on and lastSeen_ is over a second old.
  bool quiet = !fighting && Time::time() - lastSeen_ > 1.0 && gun.ammoInMagazine * 10 < gun.magazineSize * 4;
  if (empty || quiet) {
    gun.ReleaseTrigger();
    gun.Reload();
  }
}

void AIShooter::Update() {
  AIProfile::Scope timing;
  Health* own = OwnHealth();
  if (own && own->isDead) {
    if (state_ != AIShooterState::Dead) Halt();
    state_ = AIShooterState::Dead;
    return;
  }
  if (state_ == AIShooterState::Dead) {  // brought back
    state_ = AIShooterState::Idle;
    sees_ = false;
    lastSeen_ = -1e9;
    detourUntil_ = -1;
    sentGoal_ = glm::vec3(1e9f);
    // Forgets the health from before death, or coming back with less would pass for a hit.
    lastHealth_ = -1;
    cover_.Reset();
    grenades_.Reset();
  }
  if (own) {
    // Hits are noticed by health falling since the last frame, so several in one frame make a
    // single OnHit, with whatever lastDamageTaken gives.
    if (lastHealth_ >= 0 && own->currentHealth < lastHealth_) OnHit(own->lastDamageTaken());
    lastHealth_ = own->currentHealth;
  }

  float dt = Time::deltaTime();
  sinceThink_ += dt;
  sinceLook_ += dt;
  GameObject* current = target_.Get();
  Health* targetHealth = current ? AITargets::HealthOf(*current) : nullptr;
  // A lost, dead or inactive target is replaced at once rather than at the next interval; with no
  // target at all it searches every frame.
  if (sinceThink_ >= thinkInterval || !current || (targetHealth && targetHealth->isDead) ||
      !current->activeInHierarchy()) {
    sinceThink_ = 0;
    Think();
    current = target_.Get();
  }
  ShooterWeapon* gun = Weapon();
  NavMeshAgent* legs = Legs();
  if (!current) {
    if (state_ != AIShooterState::Idle) Halt();
    state_ = AIShooterState::Idle;
    sees_ = false;
    if (gun) Reload(*gun, false);
    Animate(false);
    return;
  }

  glm::vec3 here = transform().Position();
  glm::vec3 eye = here + glm::vec3(0.f, eyeHeight, 0.f);
  glm::vec3 aimPoint = current->transform.Position() + glm::vec3(0.f, aimHeight, 0.f);
  float distance = glm::length(aimPoint - eye);
  if (sinceLook_ >= sightInterval) {
    sinceLook_ = 0;
    Look(*current, eye, aimPoint);
  }
  bool fighting = sees_ && distance <= attackRange;
  if (fighting && state_ != AIShooterState::Attack) CancelDance();
  state_ = fighting ? AIShooterState::Attack : AIShooterState::Chase;

  // Facing a foe it sees (or was just shot by) is its own job; walking elsewhere, the agent's.
  bool facesFoe = sees_ || Time::time() - lastSeen_ < 1.0;
  // Planned even without legs, since the order's hiding flag also decides when to reload.
  AICoverTactics::Order cover = PlanCover(*current, dt);
  if (legs) {
    Walk(*legs, *current, distance, dt, cover);
    // One owner of the rotation at a time: if the agent turned the bot along its path too, it
    // would pull against TurnToward.
    legs->updateRotation = !facesFoe;
  }
  if (facesFoe) TurnToward(sees_ ? aimPoint : lastSeenAt_, dt);
  if (GrenadeThrower* thrower = thrower_.Get()) {
    AIGrenades::Sighting sighting{current->transform.Position(), sees_, Time::time() - lastSeen_,
                                  lastSeenAt_};
    grenades_.Update(dt, gameObject(), *thrower, sighting, eyeHeight, Tuning().cover.grenadeAfter,
                     friendTags);
  }
  if (gun) {
    if (fighting)
      Shoot(*gun, eye, aimPoint, dt);
    else
      gun->ReleaseTrigger();
    Reload(*gun, fighting, cover.hiding);
  }
  Animate(fighting);
}

// shotsSeen_ is brought up to date before the animator is checked, so rounds fired while it is off
// do not set off a late fire trigger.
void AIShooter::Animate(bool fighting) {
  ShooterWeapon* gun = Weapon();
  int shots = gun ? gun->shotsFired() : 0;
  bool fired = shots > shotsSeen_;
  shotsSeen_ = shots;
  Animator* a = animator.Get();
  if (!a || !a->isActiveAndEnabled()) return;
  NavMeshAgent* legs = Legs();
  glm::vec3 v = legs ? legs->velocity() : glm::vec3(0.f);
  bool moving = v.x * v.x + v.z * v.z > kMovingSpeed * kMovingSpeed;
  // Strafing runs: the aim (and the recoil on it) is for a bot that stands and shoots.
  bool aiming = fighting && !moving;
  if (a->HasParameter(kRun)) a->SetBool(kRun, moving);
  if (a->HasParameter(kAim)) a->SetBool(kAim, aiming);
  if (fired && aiming && a->HasParameter(kFire)) a->SetTrigger(kFire);
}

}  // namespace tps
