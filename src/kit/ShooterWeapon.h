#pragma once
#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "kit/KitHooks.h"
#include "kit/Shot.h"
#include "kit/WeaponData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// A gun on a character: fire rate, magazine and timed reload on scaled time, spread drawn from the
/// game's random source, automatic or single fire, muzzle flash and tracers. Hitscan shots resolve at
/// once through ShotResolver; rockets fly as Projectile objects. With `catalogId` set, the weapon takes
/// its numbers from the weapon catalogue when created.
class ShooterWeapon : public Behaviour {
  TPS_TYPE(ShooterWeapon)
 public:
  /// Catalogue id to take the numbers from; -1 keeps the values set here.
  int catalogId = -1;
  /// The equip slot this weapon answers to.
  int inMissionId = 0;
  int damage = 10;
  /// Shots per second.
  float fireRate = 5;
  float range = 50;
  /// Half-angle of the scatter cone, degrees.
  float spread = 0;
  int magazineSize = 10;
  int ammoInMagazine = 10;
  /// Rounds to reload from; -1 for no limit.
  int reserveAmmo = -1;
  /// Scaled seconds.
  float reloadTime = 1;
  bool autoFire = false;
  /// Damage times this for a shot that strikes a head (HeadHitZone).
  float headshotMultiplier = 2;
  /// Reload by itself when the magazine runs dry.
  bool autoReload = true;
  int pellets = 1;
  ProjectileKind projectile = ProjectileKind::Hitscan;
  float explosionRadius = 0;
  int explosionDamage = 0;
  float projectileSpeed = 30;
  /// Template of the rocket (a Projectile is added when it has none); none: a bare rocket object.
  GameObjectRef rocketTemplate;
  /// The identity the weapon's projectiles carry to what they hit.
  int shootByID = 0;
  int shooterID = 0;
  /// Layers shots can strike.
  int layerMask = -1;
  float impactForce = 0;
  /// Where shots start and, unless aimed, the way they go (its forward); none: this object.
  GameObjectRef muzzle;
  /// Shown for `muzzleFlashTime` scaled seconds after each shot.
  GameObjectRef muzzleFlash;
  float muzzleFlashTime = 0.05f;
  /// Shots draw a tracer.
  bool tracer = true;
  /// Copied for each hitscan shot and stretched from the muzzle to where the shot ended (its mesh is one
  /// unit long along its forward); whatever behaviour it carries removes it. None: no tracer drawn.
  GameObjectRef tracerTemplate;
  /// Sound clips played on an AudioSource of this object, if it has one.
  std::string fireClip;
  std::string reloadClip;
  std::string readyClip;
  std::string emptyClip = "wpn_empty1";

  using ReloadRule = std::function<void(ShooterWeapon&, GameObject& character)>;
  /// Game rules run when any weapon starts a reload (the player's voice line), in registration order.
  static void AddReloadRule(std::string name, ReloadRule rule);
  static bool RemoveReloadRule(std::string_view name);
  static KitHooks<ShooterWeapon&, GameObject&>& ReloadRules();

  /// Copies a catalogue entry's numbers, id, slot and clips into the weapon; the magazine is filled.
  void ApplyData(const WeaponData& data);
  /// Fires from `origin` along `direction` when the weapon is ready: one round, a shot per pellet.
  /// False (nothing fired) while reloading, cooling down or empty.
  bool Fire(const glm::vec3& origin, const glm::vec3& direction);
  /// Fires from the muzzle along the aim (SetAim), or along the muzzle's forward.
  bool FireForward();
  /// Sets where shots from FireForward and the held trigger go.
  void SetAim(const glm::vec3& origin, const glm::vec3& direction);
  void ClearAim() { aimed_ = false; }
  /// Pressing fires once; automatic weapons go on firing while it is held.
  void PullTrigger();
  void ReleaseTrigger() { triggerHeld_ = false; }
  /// Starts a reload; false when reloading, full, or out of reserve rounds.
  bool Reload();
  void CancelReload() { reloading_ = false; }
  /// Adds reserve rounds (no effect with endless reserve).
  void AddAmmo(int rounds);

  bool isReloading() const { return reloading_; }
  bool triggerHeld() const { return triggerHeld_; }
  /// Ready to fire now: not reloading, cooled down and loaded.
  bool CanFire() const;
  /// 0..1 through the running reload; 0 when not reloading.
  float reloadProgress() const;
  int shotsFired() const { return shotsFired_; }
  /// The shots of the latest round fired.
  const std::vector<Shot>& lastShots() const { return lastShots_; }
  /// The character that holds the weapon: the nearest parent with a Health, else the root.
  GameObject& Character() const;

  void AddFiredListener(std::function<void(ShooterWeapon&, const std::vector<Shot>&)> listener) {
    firedListeners_.push_back(std::move(listener));
  }
  void AddReloadListener(std::function<void(ShooterWeapon&)> listener) {
    reloadListeners_.push_back(std::move(listener));
  }

  void Awake() override;
  void Update() override;
  void OnDisable() override;

  bool ReloadOperation() { return Reload(); }

 private:
  glm::vec3 Scatter(const glm::vec3& direction) const;
  void SpawnTracer(const Shot& shot);
  void LaunchRocket(const glm::vec3& origin, const glm::vec3& direction);
  void FinishReload();
  void PlayClip(const std::string& clip);
  void SetFlash(bool on);
  Shot MakeShot(const glm::vec3& origin, const glm::vec3& direction) const;

  bool reloading_ = false;
  double reloadEnd_ = 0;
  double nextFire_ = 0;
  bool hasFired_ = false;
  double flashOff_ = 0;
  bool flashOn_ = false;
  bool triggerHeld_ = false;
  bool aimed_ = false;
  glm::vec3 aimOrigin_{0.f};
  glm::vec3 aimDirection_{0.f, 0.f, 1.f};
  int shotsFired_ = 0;
  std::vector<Shot> lastShots_;
  std::vector<std::function<void(ShooterWeapon&, const std::vector<Shot>&)>> firedListeners_;
  std::vector<std::function<void(ShooterWeapon&)>> reloadListeners_;
};

}  // namespace tps
