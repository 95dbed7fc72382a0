/*
 * Turns what a computer-played character can see into the walk, look, fire and reload requests of
 * one frame, and can carry them out itself. NextActions is the hub: it settles on a target, tests
 * sight at intervals, asks Heading for a direction, gives the grenades their turn, then turns the
 * view and decides on fire and reload. The target, the sight flag and the last-seen time and place
 * link these steps, so their order matters: a target change must come before the sight test, and
 * the view must turn before movement and fire are worked out from it. Apply then passes the result
 * to the motor and the weapon.
 */
#include "kit/AIPlayerDriver.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "kit/AIAim.h"
#include "kit/AIProfile.h"
#include "kit/AISight.h"
#include "kit/AITargets.h"
#include "kit/CharacterMotor.h"
#include "kit/GrenadeThrower.h"
#include "kit/Health.h"
#include "kit/ShooterWeapon.h"
#include "kit/ThirdPersonCamera.h"
#include "kit/WeaponEquip.h"
#include "platform/device/Random.h"
#include "platform/navigation/NavMesh.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {

TPS_REFLECT(AIPlayerDriver, Behaviour) {
  type.Field("skill", &AIPlayerDriver::skill);
  type.Field("targetTags", &AIPlayerDriver::targetTags);
  type.Field("friendTags", &AIPlayerDriver::friendTags);
  type.Field("detectRange", &AIPlayerDriver::detectRange);
  type.Field("fieldOfView", &AIPlayerDriver::fieldOfView);
  type.Field("attackRange", &AIPlayerDriver::attackRange);
  type.Field("minDistance", &AIPlayerDriver::minDistance);
  type.Field("maxDistance", &AIPlayerDriver::maxDistance);
  type.Field("eyeHeight", &AIPlayerDriver::eyeHeight);
  type.Field("aimHeight", &AIPlayerDriver::aimHeight);
  type.Field("headHeight", &AIPlayerDriver::headHeight);
  type.Field("sightInterval", &AIPlayerDriver::sightInterval);
  type.Field("thinkInterval", &AIPlayerDriver::thinkInterval);
  type.Field("sightMask", &AIPlayerDriver::sightMask);
  type.Field("lookDegreesPerUnit", &AIPlayerDriver::lookDegreesPerUnit);
  type.Field("lookPitchDegreesPerUnit", &AIPlayerDriver::lookPitchDegreesPerUnit);
  type.Field("drive", &AIPlayerDriver::drive);
  type.Property("seesTarget", &AIPlayerDriver::seesTarget);
  type.Property("grenadesThrown", &AIPlayerDriver::grenadesThrown);
}

namespace {

using ai::FlatDistance;
using ai::YawOf;

// Seconds a path is kept while its goal stays within 1 m of where it was planned to.
constexpr float kRepathTime = 0.5f;
constexpr float kDetourTime = 2.f;
// Seconds it keeps to a foe that shot it from out of sight.
constexpr double kKeepShooter = 2.0;
// Seconds between two distance readings in Waits; a foe must close more than half a metre between
// them to count as coming.
constexpr float kApproachCheck = 1.f;
constexpr float kWaitWithin = 60.f;
// Seconds of waiting allowed in total between two sightings; only seeing the foe refills it.
constexpr float kLongestWait = 20.f;

}  // namespace

// The weapon is not cached here with the other parts, because the one in hand can change; Weapon
// looks it up at each call.
void AIPlayerDriver::Start() {
  health_ = gameObject().GetComponentInParent<Health>();
  motor_ = gameObject().GetComponent<CharacterMotor>();
  thrower_ = gameObject().GetComponentInChildren<GrenadeThrower>();
  viewYaw_ = ai::YawOf(transform().Forward());
}

// The huge clock values make the first active frame choose a target and test sight without waiting
// out the intervals.
void AIPlayerDriver::OnEnable() {
  AITargets::Forget();
  sinceThink_ = sinceLook_ = 1e9f;
  sees_ = false;
}

void AIPlayerDriver::SetView(float yaw, float pitch) {
  viewYaw_ = yaw;
  viewPitch_ = pitch;
}

// The rates must match the camera's, since NextActions divides degrees by them to get look units.
void AIPlayerDriver::MatchView(const ThirdPersonCamera& camera) {
  lookDegreesPerUnit = camera.horizontalSpeed;
  lookPitchDegreesPerUnit = camera.verticalSpeed;
  SetView(camera.yaw(), -camera.pitch());
}

// A unit vector: yaw 0 looks along +Z, yaw 90 along +X, and positive pitch lifts it.
glm::vec3 AIPlayerDriver::ViewDirection() const {
  float y = glm::radians(viewYaw_), p = glm::radians(viewPitch_);
  return {std::cos(p) * std::sin(y), std::sin(p), std::cos(p) * std::cos(y)};
}

// Falls back to a weapon found among the children when nothing is equipped, and may return null.
ShooterWeapon* AIPlayerDriver::Weapon() const {
  if (auto* equip = gameObject().GetComponentInChildren<WeaponEquip>())
    if (ShooterWeapon* w = equip->currentWeapon()) return w;
  return gameObject().GetComponentInChildren<ShooterWeapon>();
}

void AIPlayerDriver::Think() {
  GameObject* current = target_.Get();
  GameObject* best = AITargets::Nearest(gameObject(), targetTags, detectRange, current);
  // A new target starts as unseen, so the reaction time runs again for it, and the sight test is
  // made due in this same frame.
  if (best != current) {
    sees_ = false;
    sinceLook_ = 1e9f;
  }
  target_ = best;
}

// Shot by a foe it does not see, it turns to that one, as a player would to the damage indicator.
void AIPlayerDriver::NoticeHit(Health& own) {
  // Health is -1 until the first reading, so that one never counts as a hit.
  const bool hit = lastHealth_ >= 0 && own.currentHealth < lastHealth_;
  lastHealth_ = own.currentHealth;
  if (!hit || sees_) return;
  // The sender may be a part of the foe, so the search climbs its parents to the first object with
  // a target tag.
  GameObject* from = own.lastDamageTaken().sender.Get();
  for (GameObject* g = from; g; g = g->parent())
    if (std::find(targetTags.begin(), targetTags.end(), g->tag) != targetTags.end()) {
      if (g != target_.Get()) {
        target_ = g;
        sinceLook_ = 1e9f;
      }
      // Counted as a sighting although nothing was seen: NextActions turns the view to a foe for
      // one second after the last one.
      lastSeen_ = Time::time();
      lastSeenAt_ = g->transform.Position();
      keepTargetUntil_ = Time::time() + kKeepShooter;  // before the nearest is chosen again
      return;
    }
}

// A foe that comes closer is waited for where it will walk into the view, rather than met round a
// corner; one that keeps its distance is gone to.
bool AIPlayerDriver::Waits(const glm::vec3& foe, float deltaTime) {
  approachClock_ -= deltaTime;
  const float d = FlatDistance(transform().Position(), foe);
  if (approachClock_ <= 0.f) {
    // For example, a foe going from 30 m to 29.2 m between readings is waited for; one going to
    // 29.6 m is not.
    approachClock_ = kApproachCheck;
    // Not for ever: a foe that winds its way round a long route is gone to after a while.
    waiting_ = d < approachDistance_ - 0.5f && d < kWaitWithin && waited_ < kLongestWait;
    approachDistance_ = d;
  }
  if (waiting_) waited_ += deltaTime;
  return waiting_;
}

// The flat direction toward the next corner of the way to `goal` over the navigation mesh (straight
// at it when there is no mesh).
glm::vec3 AIPlayerDriver::WayTo(const glm::vec3& goal) {
  glm::vec3 here = transform().Position();
  pathAge_ += Time::deltaTime();
  if (pathAge_ >= kRepathTime || FlatDistance(goal, pathGoal_) > 1.f) {
    pathAge_ = 0;
    pathGoal_ = goal;
    // With no path the corners are emptied, so the loop below leaves the goal itself as the next
    // point.
    if (!NavMesh::CalculatePath(here, goal, corners_)) corners_.clear();
  }
  glm::vec3 next = goal;
  for (const glm::vec3& corner : corners_)
    if (FlatDistance(corner, here) > 0.4f) {
      next = corner;
      break;
    }
  glm::vec3 to(next.x - here.x, 0.f, next.z - here.z);
  float length = glm::length(to);
  return length > 1e-3f ? to / length : glm::vec3(0.f);
}

// Picks one movement by priority: a running detour, cover, waiting, closing in, backing off, then
// strafing. Returns a flat unit direction, or zero to stand still.
glm::vec3 AIPlayerDriver::Heading(GameObject& foe, float distance, float deltaTime) {
  glm::vec3 here = transform().Position();
  glm::vec3 there = foe.transform.Position();
  glm::vec3 goal = there;
  glm::vec3 way(0.f);
  AICoverTactics::Situation now;
  now.hasFoe = true;
  now.here = here;
  now.foe = there;
  now.sees = sees_;
  now.sinceSeen = Time::time() - lastSeen_;
  now.lastSeenAt = lastSeenAt_;
  if (Health* own = health_.Get()) now.healthShare = own->fraction();
  now.nearest = minDistance;
  // Keeps the band at least 1 m wide: a minimum of 7 with an attack range of 5 gives 7 to 8.
  now.farthest = std::max(minDistance + 1.f, attackRange);
  now.self = &gameObject();
  // Updated during a detour too, so the cover state and the hiding flag used for reloading stay
  // current.
  const AICoverTactics::Order cover = cover_.Update(deltaTime, now, Tuning().cover);
  hiding_ = cover.hiding;
  if (Time::time() < detourUntil_ && FlatDistance(here, detourGoal_) > 0.75f) {
    goal = detourGoal_;
    way = WayTo(goal);
  } else if (cover.active) {
    goal = cover.goal;
    if (FlatDistance(here, goal) > 0.3f) way = WayTo(goal);
  } else if (!sees_ && Waits(there, deltaTime)) {
    way = glm::vec3(0.f);
  } else if (!sees_ || distance > maxDistance) {
    way = WayTo(there);
  } else if (distance < minDistance) {
    way = glm::vec3(here.x - there.x, 0.f, here.z - there.z);
    way = glm::length(way) > 1e-3f ? glm::normalize(way) : glm::vec3(0.f);
    goal = here + way * 2.f;
  } else if (Tuning().strafe) {
    strafeClock_ -= deltaTime;
    if (strafeClock_ <= 0.f) {
      strafeSide_ = -strafeSide_;
      strafeClock_ = Random::Range(0.6f, 1.4f);
    }
    // The tiny offset keeps normalize from dividing by zero when both stand on the same spot.
    glm::vec3 to =
        glm::normalize(glm::vec3(there.x - here.x, 0.f, there.z - here.z) + glm::vec3(1e-6f, 0, 0));
    way = glm::vec3(to.z, 0.f, -to.x) * strafeSide_;
    goal = here + way * 2.f;
  }
  // Standing still on purpose must not look like being stuck.
  bool wants = glm::dot(way, way) > 0.f;
  if (stuck_.Update(deltaTime, here, goal, wants) && AIStuckWatch::FindDetour(here, detourGoal_)) {
    detourUntil_ = Time::time() + kDetourTime;
    // Forces a fresh path; the detour itself takes over at the next call.
    pathAge_ = 1e9f;
    strafeSide_ = -strafeSide_;
  }
  return way;
}

ShooterActions AIPlayerDriver::NextActions() {
  AIProfile::Scope timing;
  ShooterActions actions;
  const AIPlayerSkill& tuning = Tuning();
  Health* own = health_.Get();
  float dt = Time::deltaTime();
  // Dead, idle by skill or paused: empty actions and lost sight, so the reaction time runs again
  // afterwards.
  if ((own && own->isDead) || (!tuning.moves && !tuning.shoots) || dt <= 0.f) {
    sees_ = false;
    if (own && own->isDead) {
      cover_.Reset();
      grenades_.Reset();
    }
    last_ = actions;
    return actions;
  }
  sinceThink_ += dt;
  sinceLook_ += dt;
  if (own) NoticeHit(*own);
  GameObject* foe = target_.Get();
  Health* foeHealth = foe ? AITargets::HealthOf(*foe) : nullptr;
  const bool gone = !foe || (foeHealth && foeHealth->isDead) || !foe->activeInHierarchy();
  // A lost, dead or inactive foe is replaced at once; otherwise the interval and the hold on a
  // recent shooter apply.
  if (gone || (sinceThink_ >= thinkInterval && Time::time() >= keepTargetUntil_)) {
    sinceThink_ = 0;
    Think();
    foe = target_.Get();
  }
  ShooterWeapon* gun = Weapon();
  if (!foe) {
    sees_ = false;
    if (gun && !gun->isReloading() && gun->ammoInMagazine < gun->magazineSize) actions.reloadPressed = true;
    last_ = actions;
    return actions;
  }

  glm::vec3 here = transform().Position();
  glm::vec3 eye = here + glm::vec3(0.f, eyeHeight, 0.f);
  glm::vec3 aimPoint = foe->transform.Position() + glm::vec3(0.f, AimHeight(), 0.f);
  glm::vec3 toFoe = aimPoint - eye;
  float distance = glm::length(toFoe);
  if (sinceLook_ >= sightInterval) {
    sinceLook_ = 0;
    AISight sight;
    sight.fieldOfView = fieldOfView;
    sight.range = detectRange;
    sight.mask = static_cast<uint32_t>(sightMask);
    bool saw = sees_;
    sees_ = sight.Sees(gameObject(), *foe, eye, ViewDirection(), aimPoint);
    // Only the change from unseen to seen starts the delay, not every successful look.
    if (sees_ && !saw) reactionLeft_ = tuning.reactionTime;
    if (sees_) {
      lastSeen_ = Time::time();
      lastSeenAt_ = foe->transform.Position();
      waited_ = 0;
    }
  }

  glm::vec3 way = tuning.moves ? Heading(*foe, distance, dt) : glm::vec3(0.f);
  if (GrenadeThrower* thrower = thrower_.Get(); thrower && tuning.shoots) {
    const AIGrenades::Sighting sighting{foe->transform.Position(), sees_, Time::time() - lastSeen_,
                                        lastSeenAt_};
    // Called while the foe is in sight too, because the throw cooldown advances only inside this
    // call.
    grenades_.Update(dt, gameObject(), *thrower, sighting, eyeHeight, tuning.cover.grenadeAfter, friendTags);
  }
  // The view follows the foe it fights (with a drifting aim error), else the way it walks.
  aimClock_ -= dt;
  if (aimClock_ <= 0.f) {
    aimClock_ = 0.3f;
    aimOffset_ = ai::Wander(glm::vec3(0.f, 0.f, 1.f), tuning.aimError);
  }
  float wantYaw = viewYaw_, wantPitch = 0.f;
  if (sees_ || Time::time() - lastSeen_ < 1.0) {
    // The offset is read as a direction around +Z: (0.05, 0.03, 1) adds about 2.9 degrees of yaw
    // and 1.7 of pitch.
    wantYaw = YawOf(toFoe) + glm::degrees(std::atan2(aimOffset_.x, aimOffset_.z));
    wantPitch = glm::degrees(std::atan2(toFoe.y, std::hypot(toFoe.x, toFoe.z))) + glm::degrees(aimOffset_.y);
  } else if (glm::dot(way, way) > 0.f) {
    wantYaw = YawOf(way);
  } else if (waiting_) {
    wantYaw = YawOf(toFoe);  // toward where the foe comes from
  }
  float step = tuning.turnSpeed * dt;
  // The remainder takes the short way round: from 170 to -170 is +20, not -340. At 360 degrees a
  // second and 60 frames a second, 6 of those are turned now.
  float yawTurn = std::clamp(std::remainder(wantYaw - viewYaw_, 360.f), -step, step);
  float pitchTurn = std::clamp(wantPitch - viewPitch_, -step, step);
  // Look units are the mouse's: y down, so a lift of the view is a negative y.
  if (lookDegreesPerUnit > 0.f && lookPitchDegreesPerUnit > 0.f)
    actions.look = glm::vec2(yawTurn / lookDegreesPerUnit, -pitchTurn / lookPitchDegreesPerUnit);
  viewYaw_ = std::remainder(viewYaw_ + yawTurn, 360.f);
  viewPitch_ = std::clamp(viewPitch_ + pitchTurn, -80.f, 80.f);

  float yaw = glm::radians(viewYaw_);
  glm::vec3 forward(std::sin(yaw), 0.f, std::cos(yaw)), right(forward.z, 0.f, -forward.x);
  // Projects the world direction onto the view's axes, using the yaw just turned to, which Apply
  // also gives the motor.
  actions.move = glm::vec2(glm::dot(way, right), glm::dot(way, forward));
  actions.run = !sees_ && tuning.strafe && glm::dot(way, way) > 0.f;

  bool fighting = sees_ && distance <= attackRange && tuning.shoots;
  // Runs down only while the foe is seen and in range.
  if (fighting) reactionLeft_ = std::max(0.f, reactionLeft_ - dt);
  float off = glm::degrees(std::acos(std::clamp(glm::dot(ViewDirection(), toFoe / distance), -1.f, 1.f)));
  // The aim error widens the cone, or the wander added above could hold back the shot by itself.
  if (fighting && gun && reactionLeft_ <= 0.f && off <= tuning.fireCone + tuning.aimError) {
    actions.fireHeld = true;
    // A weapon without automatic fire needs a new press for each shot, given whenever it can fire.
    actions.firePressed = !last_.fireHeld || (!gun->autoFire && gun->CanFire());
  }
  // Reloads when empty, when hiding below 70%, or below 40% once the foe has been unseen for over
  // a second. With 30 rounds that means 20 or fewer, and 11 or fewer.
  if (gun && !gun->isReloading() && tuning.shoots &&
      (gun->ammoInMagazine <= 0 || (hiding_ && gun->ammoInMagazine * 10 < gun->magazineSize * 7) ||
       (!sees_ && Time::time() - lastSeen_ > 1.0 && gun->ammoInMagazine * 10 < gun->magazineSize * 4)))
    actions.reloadPressed = true;
  last_ = actions;
  return actions;
}

void AIPlayerDriver::Apply(const ShooterActions& actions) {
  if (CharacterMotor* motor = motor_.Get()) {
    motor->relativeToView = true;
    motor->viewYaw = viewYaw_;
    motor->SetMoveInput(actions.move);
    motor->SetRunning(actions.run);
  }
  ShooterWeapon* gun = Weapon();
  if (!gun) return;
  if (actions.reloadPressed) gun->Reload();
  if (!actions.fireHeld) {
    gun->ReleaseTrigger();
    return;
  }
  // Set in every frame of held fire, before any shot, so the aim follows the turning view.
  gun->SetAim(transform().Position() + glm::vec3(0.f, eyeHeight, 0.f), ViewDirection());
  if (gun->autoFire) {
    if (!gun->triggerHeld()) gun->PullTrigger();
  } else if (actions.firePressed) {
    gun->FireForward();
  }
}

void AIPlayerDriver::Update() {
  if (!drive) return;
  ShooterActions actions = NextActions();
  // Starts after NextActions, which times itself, so the two scopes do not overlap.
  AIProfile::Scope timing;
  Apply(actions);
}

}  // namespace tps
