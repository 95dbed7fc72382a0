/*
 * Turns one frame's actions into calls on the camera, motor, weapon and grenade thrower. Update
 * keeps a fixed order: look, move, switch weapons, aim, then shoot and throw, because the later
 * steps use the position, weapon and aim point the earlier ones leave behind. The motor, weapon
 * and thrower are looked up at each use, so one that is swapped or absent is dealt with by the
 * step that needs it. Crouching is state kept here, and the standing sizes saved with it are what
 * standing up restores.
 */
#include "kit/ShooterPlayerController.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "kit/CharacterMotor.h"
#include "kit/GrenadeThrower.h"
#include "kit/Health.h"
#include "kit/ShooterWeapon.h"
#include "kit/ShotResolver.h"
#include "kit/ThirdPersonCamera.h"
#include "kit/WeaponEquip.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/input/InputActions.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"

namespace tps {
namespace {

constexpr glm::vec3 kUp{0.f, 1.f, 0.f};

}  // namespace

TPS_REFLECT(ShooterPlayerController, Behaviour) {
  type.Field("camera", &ShooterPlayerController::camera);
  type.Field("grenadeButton", &ShooterPlayerController::grenadeButton);
  type.Field("autoFireEnabled", &ShooterPlayerController::autoFireEnabled);
  type.Field("enemyTag", &ShooterPlayerController::enemyTag);
  type.Field("crouchHeight", &ShooterPlayerController::crouchHeight);
  type.Field("crouchSpeedScale", &ShooterPlayerController::crouchSpeedScale);
  type.Field("aimRange", &ShooterPlayerController::aimRange);
  type.Field("aimMask", &ShooterPlayerController::aimMask);
  type.Field("turnSpeed", &ShooterPlayerController::turnSpeed);
  type.Field("throwHeight", &ShooterPlayerController::throwHeight);
  type.Property("isCrouching", &ShooterPlayerController::isCrouching);
  type.Property("aimOnEnemy", &ShooterPlayerController::aimOnEnemy);
  type.Operation("ThrowGrenade", &ShooterPlayerController::ThrowGrenade);
}

ThirdPersonCamera* ShooterPlayerController::View() const {
  return camera.Get();
}

CharacterMotor* ShooterPlayerController::Motor() const {
  return gameObject().GetComponent<CharacterMotor>();
}

WeaponEquip* ShooterPlayerController::Equip() const {
  return gameObject().GetComponentInChildren<WeaponEquip>();
}

// When there is a WeaponEquip its answer is final, even null: empty hands do not fall back to a
// search of the children.
ShooterWeapon* ShooterPlayerController::Weapon() const {
  if (WeaponEquip* equip = Equip()) return equip->currentWeapon();
  return gameObject().GetComponentInChildren<ShooterWeapon>();
}

GrenadeThrower* ShooterPlayerController::Thrower() const {
  return gameObject().GetComponentInChildren<GrenadeThrower>();
}

// A character without a Health counts as alive.
bool ShooterPlayerController::IsDead() const {
  const Health* health = gameObject().GetComponentInParent<Health>();
  return health && health->isDead;
}

void ShooterPlayerController::Start() {
  // The standing height is read once here and is the base for all crouch scaling; without a motor
  // the default of 1.8 stays.
  if (CharacterMotor* motor = Motor()) {
    // The player faces where the camera looks, not where it walks.
    motor->turnToMove = false;
    standHeight_ = motor->height;
  }
}

void ShooterPlayerController::OnDisable() {
  // A held automatic weapon repeats from its own Update, so it would go on firing after this
  // controller stops.
  if (ShooterWeapon* gun = Weapon()) gun->ReleaseTrigger();
}

void ShooterPlayerController::Update() {
  if (!camera) {
    // The camera may be made after the player (spawned characters): look for it until found.
    for (ThirdPersonCamera* view : FindObjectsOfType<ThirdPersonCamera>())
      if (view->target.Get() == &gameObject()) camera = view;
    // The main camera is only the fallback. If it has no ThirdPersonCamera either, the field stays
    // none and the search runs again next frame.
    if (!camera)
      if (Camera* main = Camera::Main()) camera = main->gameObject().GetComponent<ThirdPersonCamera>();
  }
  if (IsDead()) {
    // Clearing the actions, the trigger and the move input in every dead frame keeps the last live
    // input from lasting past death.
    actions_ = ShooterActions{};
    if (ShooterWeapon* gun = Weapon()) gun->ReleaseTrigger();
    if (CharacterMotor* motor = Motor()) motor->SetMoveInput({0.f, 0.f});
    return;
  }
  // A paused game (no time this frame) takes no input, so a tap on the pause screen never fires.
  if (Time::deltaTime() <= 0) return;
  actions_ = source_ ? source_() : InputActions::Read();
  ThirdPersonCamera* view = View();
  if (view) {
    // The camera gets its input first, since Move reads its yaw and UpdateAim its centre ray later
    // in this frame.
    view->Look(actions_.look);
    view->SetAiming(actions_.aimHeld);
  }
  Move(actions_, view);
  // Before aiming and shooting, because Shoot asks for the weapon again and so fires the newly
  // drawn one in the same frame.
  SwitchWeapons(actions_);
  UpdateAim(view);
  Shoot(actions_);
  if (actions_.grenadePressed) GrenadeAction();
}

void ShooterPlayerController::GrenadeAction() {
  if (Button* button = grenadeButton.Get(); button && button->gameObject().activeInHierarchy()) {
    if (button->CanBeUsed()) button->Press();
    return;
  }
  ThrowGrenade();
}

void ShooterPlayerController::Move(const ShooterActions& actions, const ThirdPersonCamera* view) {
  CharacterMotor* motor = Motor();
  if (!motor) return;
  float yaw = view ? view->yaw() : transform().Heading();
  motor->relativeToView = true;
  motor->viewYaw = yaw;
  // Settled before speed, running and jumping, which go by crouching_ and not by the button: under
  // a low ceiling the character stays crouched after the button is let go.
  SetCrouching(actions.crouchHeld);
  glm::vec2 move = actions.move;
  // Only longer inputs are shortened, so a diagonal (1, 1) becomes about (0.71, 0.71) and is no
  // faster than straight ahead, while a half-tilted stick keeps its 0.5.
  if (glm::length(move) > 1.f) move = glm::normalize(move);
  if (crouching_) move *= crouchSpeedScale;
  motor->SetMoveInput(move);
  motor->SetRunning(actions.run && !crouching_ && !actions.aimHeld);
  // The body runs while it moves and stands aiming while it does not.
  if (Animator* animator = gameObject().GetComponent<Animator>(); animator && animator->HasParameter("isRun"))
    animator->SetBool("isRun", glm::length(move) > 0.1f);
  if (actions.jumpPressed && !crouching_) motor->Jump();
  FaceView(yaw);
}

void ShooterPlayerController::FaceView(float yaw) {
  float now = transform().Heading();
  float step = turnSpeed * Time::deltaTime();
  // The remainder picks the short way round: from heading 350 to yaw 10 the difference of -340
  // becomes +20. At 900 degrees a second and 60 frames a second a step is 15, so this turn takes
  // two frames.
  float turn = std::clamp(std::remainder(yaw - now, 360.f), -step, step);
  transform().SetRotation(glm::angleAxis(glm::radians(now + turn), kUp));
}

void ShooterPlayerController::SetCrouching(bool crouch) {
  CharacterMotor* motor = Motor();
  if (!motor || crouch == crouching_) return;
  // A refused stand leaves everything unchanged, and Move asks again each frame, so the character
  // rises once there is room.
  if (!crouch && !RoomToStand()) return;
  // The smaller value is taken so that a crouchHeight above the standing height cannot make the
  // character taller.
  float to = crouch ? std::min(crouchHeight, standHeight_) : standHeight_;
  crouching_ = crouch;
  motor->height = to;
  // The character's own capsule (what shots strike) shrinks with it, its bottom kept at the feet.
  if (auto* capsule = gameObject().GetComponent<CapsuleCollider>(); capsule && standHeight_ > 0) {
    // Saved at the start of each crouch, while the capsule still has its standing size; the early
    // return above keeps a shrunken size from being saved.
    if (crouch) {
      capsuleHeight_ = capsule->height;
      capsuleCentreY_ = capsule->center.y;
    }
    // From 1.8 to 1.1 the scale is about 0.61, so a capsule 1.8 high centred at 0.9 becomes 1.1
    // high centred at 0.55, and its bottom stays at 0. Standing again gives a scale of 1.
    float scale = to / standHeight_;
    capsule->height = capsuleHeight_ * scale;
    capsule->center.y = capsuleCentreY_ * scale;
  }
}

bool ShooterPlayerController::RoomToStand() const {
  const CharacterMotor* motor = Motor();
  if (!motor || !Physics::IsRunning()) return true;
  // A radius over half the height would put the capsule's upper end below its lower one.
  float r = std::min(motor->radius, standHeight_ * 0.5f);
  glm::vec3 feet = transform().Position();
  QueryFilter filter;
  filter.layerMask = static_cast<uint32_t>(motor->layerMask);
  filter.ignoreObject = &gameObject();
  // Only the part above the crouched capsule: what it already fills is free.
  glm::vec3 low = feet + kUp * std::max(r + motor->skinWidth, motor->height - r);
  // For example, standing 1.8, crouched 1.1 and radius 0.3 test the segment from 0.8 to 1.5 above
  // the feet. The radius is then cut to 95% so that a wall the character merely touches does not
  // block it.
  glm::vec3 high = feet + kUp * (standHeight_ - r);
  return Physics::OverlapCapsule(low, high, r * 0.95f, filter).empty();
}

void ShooterPlayerController::UpdateAim(const ThirdPersonCamera* view) {
  glm::vec3 chest = transform().Position() + kUp * throwHeight;
  Ray ray = view ? view->CentreRay() : Ray{chest, transform().Forward()};
  // Start abreast of the character, so nothing between the camera and the character is aimed at.
  glm::vec3 origin = ray.origin + ray.direction * std::max(0.f, glm::dot(chest - ray.origin, ray.direction));
  QueryFilter filter;
  filter.layerMask = static_cast<uint32_t>(aimMask);
  filter.ignoreObject = &gameObject();
  RaycastHit hit;
  if (ShotResolver::Raycast(origin, ray.direction, aimRange, filter, hit)) {
    aimPoint_ = hit.point;
    aimOnEnemy_ = IsEnemy(hit.gameObject.Get());
  } else {
    // With nothing hit, the far end of the ray serves as the aim point, so shots and grenades
    // still have a point to head for.
    aimPoint_ = origin + ray.direction * aimRange;
    aimOnEnemy_ = false;
  }
  aimDirection_ = ray.direction;
}

bool ShooterPlayerController::IsEnemy(const GameObject* object) const {
  // A limb of a tagged character counts as the character.
  for (const GameObject* g = object; g; g = g->parent())
    if (g->CompareTag(enemyTag)) return true;
  return false;
}

void ShooterPlayerController::Shoot(const ShooterActions& actions) {
  ShooterWeapon* gun = Weapon();
  if (!gun) return;
  if (actions.reloadPressed) gun->Reload();
  glm::vec3 muzzle = gun->muzzle ? gun->muzzle->transform.Position() : gun->transform().Position();
  glm::vec3 toAim = aimPoint_ - muzzle;
  // The direction runs from the barrel to the aim point, so the shot meets the view's centre
  // although barrel and camera are apart. When the two points nearly coincide there is no
  // direction to normalize, and the view's is used. This must come before PullTrigger, which fires
  // at once.
  gun->SetAim(muzzle, glm::length(toAim) > 1e-3f ? glm::normalize(toAim) : aimDirection_);

  bool manual = actions.fireHeld || actions.firePressed;
  bool automatic = autoFireEnabled && aimOnEnemy_;
  if (!manual && !automatic) {
    if (gun->triggerHeld()) gun->ReleaseTrigger();
    return;
  }
  if (!gun->triggerHeld()) {
    gun->PullTrigger();
    return;
  }
  // A held trigger keeps an automatic weapon's cadence; auto-fire also repeats single-shot weapons.
  if (automatic && !manual && !gun->autoFire && gun->CanFire()) {
    // Release and pull give one new shot. CanFire was asked first, so the repeats keep to the
    // weapon's fire rate and stop during a reload.
    gun->ReleaseTrigger();
    gun->PullTrigger();
  }
}

void ShooterPlayerController::SwitchWeapons(const ShooterActions& actions) {
  WeaponEquip* equip = Equip();
  if (!equip) return;
  // A negative slot means none was pressed, and the slot already in hand is not equipped again.
  if (actions.weaponSlotPressed >= 0 && actions.weaponSlotPressed != equip->currentSlot())
    equip->Equip(actions.weaponSlotPressed);
  if (actions.weaponCycle > 0)
    equip->NextWeapon();
  else if (actions.weaponCycle < 0)
    equip->PreviousWeapon();
}

void ShooterPlayerController::ThrowGrenade() {
  GrenadeThrower* thrower = Thrower();
  if (!thrower) return;
  glm::vec3 origin = thrower->throwPoint
                         ? thrower->throwPoint->transform.Position()
                         : transform().Position() + kUp * throwHeight + transform().Forward() * 0.4f;
  // Uses the aim point of the latest UpdateAim, so a throw called from outside Update goes where
  // the view last pointed.
  glm::vec3 toAim = aimPoint_ - origin;
  thrower->ThrowFrom(origin, glm::length(toAim) > 1e-3f ? glm::normalize(toAim) : aimDirection_);
}

}  // namespace tps
