/*
 * Runs a weapon's magazine, firing clock and reload, and turns each accepted trigger pull into
 * resolved rays or launched rockets. PullTrigger and a held trigger in Update both lead through
 * FireForward to Fire, which asks CanFire, spends a round, sets the time of the next shot, sends
 * the pellets and then tells the listeners. Reload only starts a timer and runs the reload rules;
 * the rounds move in FinishReload, as a rule called from Update when the time is up. Disabling the
 * weapon drops the trigger, the reload and the flash.
 */
#include "kit/ShooterWeapon.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "kit/Health.h"
#include "kit/Projectile.h"
#include "kit/ShotResolver.h"
#include "kit/WeaponCatalog.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {
namespace {

// The clock's tolerance: three 1/60 s frames make the 0.05 s they are meant to be.
constexpr double kTimeTolerance = 1e-9;

}  // namespace

TPS_REFLECT(ShooterWeapon, Behaviour) {
  type.Field("catalogId", &ShooterWeapon::catalogId);
  type.Field("inMissionId", &ShooterWeapon::inMissionId);
  type.Field("damage", &ShooterWeapon::damage);
  type.Field("fireRate", &ShooterWeapon::fireRate);
  type.Field("range", &ShooterWeapon::range);
  type.Field("spread", &ShooterWeapon::spread);
  type.Field("magazineSize", &ShooterWeapon::magazineSize);
  type.Field("ammoInMagazine", &ShooterWeapon::ammoInMagazine);
  type.Field("reserveAmmo", &ShooterWeapon::reserveAmmo);
  type.Field("reloadTime", &ShooterWeapon::reloadTime);
  type.Field("autoFire", &ShooterWeapon::autoFire);
  type.Field("headshotMultiplier", &ShooterWeapon::headshotMultiplier);
  type.Field("autoReload", &ShooterWeapon::autoReload);
  type.Field("pellets", &ShooterWeapon::pellets);
  type.Field("projectile", &ShooterWeapon::projectile);
  type.Field("explosionRadius", &ShooterWeapon::explosionRadius);
  type.Field("explosionDamage", &ShooterWeapon::explosionDamage);
  type.Field("projectileSpeed", &ShooterWeapon::projectileSpeed);
  type.Field("rocketTemplate", &ShooterWeapon::rocketTemplate);
  type.Field("shootByID", &ShooterWeapon::shootByID);
  type.Field("shooterID", &ShooterWeapon::shooterID);
  type.Field("layerMask", &ShooterWeapon::layerMask);
  type.Field("impactForce", &ShooterWeapon::impactForce);
  type.Field("muzzle", &ShooterWeapon::muzzle);
  type.Field("muzzleFlash", &ShooterWeapon::muzzleFlash);
  type.Field("muzzleFlashTime", &ShooterWeapon::muzzleFlashTime);
  type.Field("tracer", &ShooterWeapon::tracer);
  type.Field("tracerTemplate", &ShooterWeapon::tracerTemplate);
  type.Field("fireClip", &ShooterWeapon::fireClip);
  type.Field("reloadClip", &ShooterWeapon::reloadClip);
  type.Field("readyClip", &ShooterWeapon::readyClip);
  type.Field("emptyClip", &ShooterWeapon::emptyClip);
  type.Property("isReloading", &ShooterWeapon::isReloading);
  type.Property("triggerHeld", &ShooterWeapon::triggerHeld);
  type.Property("shotsFired", &ShooterWeapon::shotsFired);
  type.Property("reloadProgress", &ShooterWeapon::reloadProgress);
  type.Operation("FireForward", &ShooterWeapon::FireForward);
  type.Operation("PullTrigger", &ShooterWeapon::PullTrigger);
  type.Operation("ReleaseTrigger", &ShooterWeapon::ReleaseTrigger);
  type.Operation("Reload", &ShooterWeapon::ReloadOperation);
  type.Operation("CancelReload", &ShooterWeapon::CancelReload);
  type.Operation("AddAmmo", &ShooterWeapon::AddAmmo);
}

// One list shared by all weapons. It is made at the first call, so rules can be added however
// early in the program's start.
KitHooks<ShooterWeapon&, GameObject&>& ShooterWeapon::ReloadRules() {
  static KitHooks<ShooterWeapon&, GameObject&> rules("reload rule");
  return rules;
}

void ShooterWeapon::AddReloadRule(std::string name, ReloadRule rule) {
  ReloadRules().Add(std::move(name), std::move(rule));
}

bool ShooterWeapon::RemoveReloadRule(std::string_view name) {
  return ReloadRules().Remove(name);
}

void ShooterWeapon::Awake() {
  // A negative id keeps the values set on the component. An unknown id keeps them too, after
  // logging an error.
  if (catalogId < 0) return;
  if (const WeaponData* data = WeaponCatalog::Shared().FindById(catalogId))
    ApplyData(*data);
  else
    Log::Error(
        "kit: " + Describe() + " names weapon " + std::to_string(catalogId) +
        ", which the weapon catalogue does not have (set catalogId to an id of data/weapons.json, or -1)");
}

void ShooterWeapon::ApplyData(const WeaponData& data) {
  catalogId = data.id;
  inMissionId = data.inMissionId;
  damage = data.damage;
  fireRate = data.fireRate;
  range = data.range;
  spread = data.spread;
  magazineSize = data.magazine;
  // The weapon starts with a full magazine; reserveAmmo is not part of the table data and stays as
  // set.
  ammoInMagazine = data.magazine;
  reloadTime = data.reloadTime;
  autoFire = data.autoFire;
  headshotMultiplier = data.headshotMultiplier;
  pellets = data.pellets;
  projectile = data.projectile;
  explosionRadius = data.explosionRadius;
  explosionDamage = data.explosionDamage;
  // An entry without a positive speed keeps the speed the weapon already has.
  if (data.projectileSpeed > 0) projectileSpeed = data.projectileSpeed;
  fireClip = data.fireClip;
  reloadClip = data.reloadClip;
  readyClip = data.readyClip;
}

bool ShooterWeapon::CanFire() const {
  if (reloading_ || ammoInMagazine <= 0) return false;
  // The first shot never waits, whatever nextFire_ holds.
  return !hasFired_ || Time::time() + kTimeTolerance >= nextFire_;
}

float ShooterWeapon::reloadProgress() const {
  if (!reloading_) return 0.f;
  // Avoids a division by zero for instant reloads. Otherwise, with a reloadTime of 2 and 0.5 s
  // left, the result is 1 - 0.25 = 0.75.
  if (reloadTime <= 0) return 1.f;
  double left = reloadEnd_ - Time::time();
  return std::clamp(1.f - static_cast<float>(left / reloadTime), 0.f, 1.f);
}

GameObject& ShooterWeapon::Character() const {
  // The nearest Health upwards marks the character, so a character nested under another object is
  // still found; the topmost object stands in when there is no Health.
  if (auto* health = gameObject().GetComponentInParent<Health>()) return health->gameObject();
  return gameObject().Root();
}

Shot ShooterWeapon::MakeShot(const glm::vec3& origin, const glm::vec3& direction) const {
  Shot shot;
  shot.origin = origin;
  shot.direction = direction;
  shot.range = range;
  shot.damage = damage;
  shot.headshotMultiplier = headshotMultiplier;
  shot.shootByID = shootByID;
  shot.shooterID = shooterID;
  shot.weaponId = catalogId;
  shot.weapon = &gameObject();
  shot.shooter = &Character();
  shot.layerMask = static_cast<uint32_t>(layerMask);
  shot.tracer = tracer;
  shot.impactForce = impactForce;
  // Until the shot is resolved it has no length. Rocket shots stay that way in lastShots_.
  shot.end = origin;
  return shot;
}

bool ShooterWeapon::Fire(const glm::vec3& origin, const glm::vec3& direction) {
  if (!CanFire()) {
    // Only an empty magazine clicks and may start a reload. A shot refused for cadence or during a
    // reload is silent, so a held trigger makes no noise between rounds.
    if (!reloading_ && ammoInMagazine <= 0) {
      PlayClip(emptyClip);
      if (autoReload) Reload();
    }
    return false;
  }
  // A direction of almost no length cannot be normalized, so world +z replaces it.
  glm::vec3 aim = glm::length(direction) > 1e-6f ? glm::normalize(direction) : glm::vec3(0.f, 0.f, 1.f);
  // One round pays for the whole shot, however many pellets it sends.
  --ammoInMagazine;
  ++shotsFired_;
  double now = Time::time();
  // A fireRate of zero or less means no wait. At 10 shots a second, a shot due at 1.00 but fired
  // at 1.01 sets the next to 1.10, not 1.11. One fired at 1.20 is a full interval or more late, so
  // the count restarts from now and gives 1.30, and a pause never builds up a burst.
  double interval = fireRate > 0 ? 1.0 / fireRate : 0.0;
  // A burst keeps its cadence between frames, so 14 shots a second stay 14 at 60 frames a second.
  nextFire_ = hasFired_ && now - nextFire_ < interval ? nextFire_ + interval : now + interval;
  hasFired_ = true;
  SetFlash(true);
  PlayClip(fireClip);

  lastShots_.clear();
  for (int i = 0, n = std::max(1, pellets); i < n; ++i) {
    glm::vec3 heading = Scatter(aim);
    if (projectile == ProjectileKind::Rocket) {
      LaunchRocket(origin, heading);
      // Recorded for the listeners with its origin and heading only: what the rocket strikes is
      // settled later by its Projectile.
      lastShots_.push_back(MakeShot(origin, heading));
    } else {
      Shot shot = MakeShot(origin, heading);
      ShotResolver::Resolve(shot);
      SpawnTracer(shot);
      lastShots_.push_back(std::move(shot));
    }
  }
  // Runs over a copy, so a listener may add or remove listeners while it is called.
  for (const auto& listener : std::vector(firedListeners_)) listener(*this, lastShots_);
  // After the listeners, so they see the magazine this shot left before an automatic reload can
  // refill it.
  if (ammoInMagazine <= 0 && autoReload) Reload();
  return true;
}

bool ShooterWeapon::FireForward() {
  // An aim set through SetAim wins over the direction the barrel faces.
  if (aimed_) return Fire(aimOrigin_, aimDirection_);
  const Transform& from = muzzle ? muzzle->transform : transform();
  return Fire(from.Position(), from.Forward());
}

void ShooterWeapon::SetAim(const glm::vec3& origin, const glm::vec3& direction) {
  aimed_ = true;
  aimOrigin_ = origin;
  aimDirection_ = direction;
}

void ShooterWeapon::PullTrigger() {
  // Set before firing; Update repeats the shot from this flag for automatic weapons only, so
  // others fire once per pull.
  triggerHeld_ = true;
  FireForward();
}

glm::vec3 ShooterWeapon::Scatter(const glm::vec3& direction) const {
  // The spread is the cone's half angle in degrees. With a spread of 4, a draw of 0.25 gives 4 x
  // 0.5 = 2 degrees: a quarter of the shots fall within half the angle, which covers a quarter of
  // the disc.
  if (spread <= 0) return direction;
  // Uniform over the cone's cross-section: the square root spreads the draws evenly over the disc.
  float angle = glm::radians(spread) * std::sqrt(Random::Value());
  float turn = glm::radians(Random::Range(0.f, 360.f));
  // The helper must not be parallel to the direction, or the cross product would vanish and could
  // not be normalized; near the vertical the x axis takes over.
  glm::vec3 helper = std::abs(direction.y) < 0.99f ? glm::vec3(0.f, 1.f, 0.f) : glm::vec3(1.f, 0.f, 0.f);
  glm::vec3 side = glm::normalize(glm::cross(helper, direction));
  glm::vec3 up = glm::cross(direction, side);
  glm::vec3 off = side * std::cos(turn) + up * std::sin(turn);
  return glm::normalize(direction * std::cos(angle) + off * std::sin(angle));
}

void ShooterWeapon::SpawnTracer(const Shot& shot) {
  if (!shot.tracer || !tracerTemplate) return;
  // The streak starts at the barrel even when the aim ray starts at the camera.
  const glm::vec3 from = muzzle ? muzzle->transform.Position() : shot.origin;
  const float length = glm::distance(from, shot.end);
  // Too short a line gives LookAt no direction to face.
  if (length < 1e-3f) return;
  GameObject* streak = World::Current().Instantiate(*tracerTemplate);
  // Centred halfway and stretched along z, a template one unit long in z reaches exactly from
  // barrel to end point. Switching it on comes last, once it is in place.
  streak->transform.SetPosition((from + shot.end) * 0.5f);
  streak->transform.LookAt(shot.end);
  streak->transform.localScale.z = length;
  streak->SetActive(true);
}

void ShooterWeapon::LaunchRocket(const glm::vec3& origin, const glm::vec3& direction) {
  World& world = World::Current();
  GameObject* rocket = rocketTemplate ? world.Instantiate(*rocketTemplate) : world.CreateGameObject("Rocket");
  rocket->transform.SetPosition(origin);
  rocket->transform.LookAt(origin + direction);
  auto* flight = rocket->GetComponent<Projectile>();
  // A template without a Projectile, or the bare object made when there is no template, gets one
  // here.
  if (!flight) flight = rocket->AddComponent<Projectile>();
  // These values replace the template's own. The explosion's force and effect are not written, so
  // they stay as the template or the defaults have them.
  flight->speed = projectileSpeed;
  flight->damage = damage;
  flight->maxDistance = range;
  flight->explosionRadius = explosionRadius;
  flight->explosionDamage = explosionDamage;
  flight->shootByID = shootByID;
  flight->shooterID = shooterID;
  flight->weaponId = catalogId;
  flight->layerMask = layerMask;
  flight->weapon = &gameObject();
  flight->shooter = &Character();
}

bool ShooterWeapon::Reload() {
  // Only a reserve of exactly zero blocks a reload; a negative reserve is endless, and
  // FinishReload takes nothing from it.
  if (reloading_ || ammoInMagazine >= magazineSize || reserveAmmo == 0) return false;
  reloading_ = true;
  reloadEnd_ = Time::time() + reloadTime;
  PlayClip(reloadClip);
  for (const auto& listener : std::vector(reloadListeners_)) listener(*this);
  ReloadRules().Run([this] { return Describe(); }, *this, Character());
  // Asked again because a listener or rule may have ended the reload meanwhile. With no reload
  // time the magazine fills within this call, without waiting for Update.
  if (reloading_ && reloadTime <= 0) FinishReload();
  return true;
}

void ShooterWeapon::FinishReload() {
  // With a magazine of 30, 12 rounds left and 10 in reserve, 18 are wanted but 10 are moved, which
  // leaves 22 loaded and the reserve at 0.
  int wanted = magazineSize - ammoInMagazine;
  if (reserveAmmo >= 0) {
    wanted = std::min(wanted, reserveAmmo);
    reserveAmmo -= wanted;
  }
  ammoInMagazine += wanted;
  reloading_ = false;
}

void ShooterWeapon::AddAmmo(int rounds) {
  // An endless reserve stays negative: adding rounds to -1 would turn it into a finite count.
  if (reserveAmmo >= 0 && rounds > 0) reserveAmmo += rounds;
}

void ShooterWeapon::Update() {
  double now = Time::time();
  // Before the firing check, so a held automatic weapon can shoot in the very frame its reload
  // ends.
  if (reloading_ && now + kTimeTolerance >= reloadEnd_) FinishReload();
  if (flashOn_ && now + kTimeTolerance >= flashOff_) SetFlash(false);
  // At most one shot per frame, so the frame rate caps the fire rate.
  if (triggerHeld_ && autoFire && CanFire()) FireForward();
}

void ShooterWeapon::OnDisable() {
  // A weapon put away stops firing and drops its reload, as a holstered gun would.
  triggerHeld_ = false;
  // No rounds are lost, since they move only when a reload finishes.
  reloading_ = false;
  SetFlash(false);
}

void ShooterWeapon::SetFlash(bool on) {
  flashOn_ = on;
  // Each shot moves the switch-off time on, so fire faster than muzzleFlashTime keeps the flash
  // lit.
  if (on) flashOff_ = Time::time() + muzzleFlashTime;
  if (GameObject* flash = muzzleFlash.Get()) flash->SetActive(on);
}

void ShooterWeapon::PlayClip(const std::string& clip) {
  // Sound is optional: without a clip name or an active AudioSource on this object the weapon
  // works silently.
  if (clip.empty()) return;
  if (auto* source = gameObject().GetComponent<AudioSource>(); source && source->isActiveAndEnabled())
    source->PlayOneShot(AudioClipRef(clip));
}

}  // namespace tps
