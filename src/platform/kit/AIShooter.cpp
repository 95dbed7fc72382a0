/*
 * Runs a bot's fight as a small state machine, re-evaluated in each Update. Death is handled
 * first, then the target is refreshed through Think, and range and sight decide between chasing
 * and attacking. Movement goes to the navigation agent and shots to the weapon, and both are
 * looked up anew each time, so either may be missing or change between frames.
 */
#include "platform/kit/AIShooter.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "platform/core/World.h"
#include "platform/kit/Health.h"
#include "platform/kit/ShooterWeapon.h"
#include "platform/kit/ShotResolver.h"
#include "platform/kit/WeaponEquip.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {

TPS_REFLECT(AIShooter, Behaviour) {
  type.Field("targetTags", &AIShooter::targetTags);
  type.Field("detectRange", &AIShooter::detectRange);
  type.Field("attackRange", &AIShooter::attackRange);
  type.Field("eyeHeight", &AIShooter::eyeHeight);
  type.Field("aimHeight", &AIShooter::aimHeight);
  type.Field("thinkInterval", &AIShooter::thinkInterval);
  type.Field("turnSpeed", &AIShooter::turnSpeed);
  type.Field("sightMask", &AIShooter::sightMask);
  type.Field("agent", &AIShooter::agent);
  type.Field("weapon", &AIShooter::weapon);
  // The state can be read through reflection, but the setter discards what is written, so only
  // Update changes it.
  type.Property("state", &AIShooter::stateValue, &AIShooter::IgnoreWrite);
  type.Operation("SetMaxHealth", &AIShooter::SetMaxHealth);
}

namespace {

bool Under(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* g = &object; g; g = g->parent())
    if (g == &ancestor) return true;
  return false;
}

// The health of a target: on it, a parent or (for a tagged root) a child.
Health* HealthOf(GameObject& object) {
  // Parents come first so that a tagged child part leads to the Health of the body it belongs to.
  if (auto* h = object.GetComponentInParent<Health>()) return h;
  return object.GetComponentInChildren<Health>();
}

}  // namespace

Health* AIShooter::OwnHealth() const {
  return gameObject().GetComponentInParent<Health>();
}

void AIShooter::SetMaxHealth(int value) {
  if (Health* h = OwnHealth()) h->SetMaxHealth(value, true);
}

ShooterWeapon* AIShooter::Weapon() const {
  if (ShooterWeapon* w = weapon.Get()) return w;
  // An equip component with nothing in hand doesn't end the search; it falls through to the first
  // weapon found below.
  if (auto* equip = gameObject().GetComponentInChildren<WeaponEquip>())
    if (ShooterWeapon* w = equip->currentWeapon()) return w;
  return gameObject().GetComponentInChildren<ShooterWeapon>();
}

void AIShooter::Halt() {
  if (ShooterWeapon* w = Weapon()) w->ReleaseTrigger();
  NavMeshAgent* legs = agent ? agent.Get() : gameObject().GetComponent<NavMeshAgent>();
  if (legs && legs->isActiveAndEnabled()) legs->SetIsStopped(true);
}

void AIShooter::OnDisable() {
  if (ShooterWeapon* w = Weapon()) w->ReleaseTrigger();
}

// Picks the nearest candidate and clears target_ when none qualifies. Sight plays no part here, so
// a target behind a wall can be chosen and is then chased.
void AIShooter::Think() {
  glm::vec3 here = transform().Position();
  GameObject* best = nullptr;
  float bestDistance = detectRange;
  // Tags in their listed order, objects in scene order: the same choice on every run.
  for (const std::string& tag : targetTags)
    for (GameObject* candidate : World::Current().FindGameObjectsWithTag(tag)) {
      // Skips everything in the bot's own hierarchy, which may carry a target tag itself.
      if (Under(*candidate, gameObject().Root())) continue;
      Health* h = HealthOf(*candidate);
      // An object without any Health still qualifies; only a dead one is passed over.
      if (h && h->isDead) continue;
      float d = glm::length(candidate->transform.Position() - here);
      // The strict comparison keeps the earlier candidate on a tie and leaves out one exactly at
      // detectRange.
      if (d < bestDistance) {
        bestDistance = d;
        best = candidate;
      }
    }
  target_ = best;
}

bool AIShooter::CanSee(GameObject& other, float distance, const glm::vec3& eye,
                       const glm::vec3& direction) const {
  QueryFilter filter;
  filter.layerMask = static_cast<uint32_t>(sightMask);
  filter.ignoreObject = &gameObject();
  RaycastHit hit;
  // The ray ends at the aim point, so hitting nothing means that nothing stands in between.
  if (!ShotResolver::Raycast(eye, direction, distance, filter, hit)) return true;
  GameObject* seen = hit.gameObject.Get();
  // The collider may sit on a child of the tagged object or on a parent of it, so both directions
  // count as seeing the target.
  return seen && (Under(*seen, other) || Under(other, *seen));
}

void AIShooter::Update() {
  Health* own = OwnHealth();
  if (own && own->isDead) {
    // Halts once, on the change to Dead; later frames return without touching the weapon or agent.
    if (state_ != AIShooterState::Dead) Halt();
    state_ = AIShooterState::Dead;
    return;
  }
  if (state_ == AIShooterState::Dead) state_ = AIShooterState::Idle;  // brought back

  sinceThink_ += Time::deltaTime();
  GameObject* current = target_.Get();
  Health* targetHealth = current ? HealthOf(*current) : nullptr;
  // The interval only spaces out searches while a living target is held. With no target, or a dead
  // one, it searches every frame. sinceThink_ starts huge, so the first Update searches at once.
  if (sinceThink_ >= thinkInterval || !current || (targetHealth && targetHealth->isDead)) {
    sinceThink_ = 0;
    Think();
    current = target_.Get();
  }
  ShooterWeapon* gun = Weapon();
  NavMeshAgent* legs = agent ? agent.Get() : gameObject().GetComponent<NavMeshAgent>();
  // A disabled agent is treated as none: the bot then can't walk but still turns and shoots.
  if (legs && !legs->isActiveAndEnabled()) legs = nullptr;
  if (!current) {
    state_ = AIShooterState::Idle;
    Halt();
    return;
  }

  glm::vec3 here = transform().Position();
  glm::vec3 eye = here + glm::vec3(0.f, eyeHeight, 0.f);
  glm::vec3 aimPoint = current->transform.Position() + glm::vec3(0.f, aimHeight, 0.f);
  glm::vec3 toTarget = aimPoint - eye;
  float distance = glm::length(toTarget);
  // When eye and aim point coincide, dividing by the distance would give NaN, so the bot's own
  // forward stands in.
  glm::vec3 direction = distance > 1e-4f ? toTarget / distance : transform().Forward();

  // Range is tested first, which spares the raycast for distant targets. The distance runs from
  // eye to aim point, so height differences count too.
  if (distance > attackRange || !CanSee(*current, distance, eye, direction)) {
    state_ = AIShooterState::Chase;
    if (gun) gun->ReleaseTrigger();
    if (legs) {
      legs->SetIsStopped(false);
      legs->SetDestination(current->transform.Position());
    }
    return;
  }

  state_ = AIShooterState::Attack;
  if (legs) legs->SetIsStopped(true);
  // Turn the body toward the target about the vertical.
  float want = glm::degrees(std::atan2(direction.x, direction.z));
  float now = transform().EulerAngles().y;
  float step = turnSpeed * Time::deltaTime();
  // The remainder takes the short way round: from 170 to -170 degrees, -340 becomes 20. At
  // turnSpeed 360 and a 1/60 s frame the step is 6, so the bot turns 6 degrees now and the rest in
  // later frames.
  float turn = std::clamp(std::remainder(want - now, 360.f), -step, step);
  // Builds the rotation from yaw alone, which drops any pitch or roll the body had.
  transform().SetRotation(glm::angleAxis(glm::radians(now + turn), glm::vec3(0.f, 1.f, 0.f)));
  if (!gun) return;
  // The aim is the exact line to the target, so shots don't wait for the body to finish turning.
  gun->SetAim(eye, direction);
  if (gun->autoFire) {
    // An automatic weapon gets one pull and the trigger then stays held until a chase, a halt or
    // disabling releases it.
    if (!gun->triggerHeld()) gun->PullTrigger();
  } else {
    gun->FireForward();
  }
}

}  // namespace tps
