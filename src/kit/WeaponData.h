#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tps {

/// Weapon classes, in the order the stores list their categories.
enum class WeaponClass { Pistol = 0, Rifle = 1, Smg = 2, Shotgun = 3, Sniper = 4, RocketLauncher = 5 };
/// How a weapon's shots travel: an instant ray, or a rocket that flies and explodes.
enum class ProjectileKind { Hitscan = 0, Rocket = 1 };

/// The stat bars the stores show, as fill fractions 0..1.
struct WeaponBars {
  float damage = 0;
  float power = 0;
  float range = 0;
  float grip = 0;
  float fireRate = 0;
};

/// One weapon of the catalogue: what the stores show and sell and how it behaves in a mission.
struct WeaponData {
  int id = 0;
  std::string name;
  WeaponClass weaponClass = WeaponClass::Pistol;
  /// Per shot, or per pellet for shotguns.
  int damage = 0;
  /// Shots per second.
  float fireRate = 1;
  /// Metres a shot reaches.
  float range = 50;
  /// Half-angle of the cone shots scatter in, degrees.
  float spread = 0;
  int magazine = 1;
  /// Scaled seconds.
  float reloadTime = 1;
  bool autoFire = false;
  /// A shot that strikes a head (a HeadHitZone) deals its damage times this; at least 1.
  float headshotMultiplier = 2;
  ProjectileKind projectile = ProjectileKind::Hitscan;
  int pellets = 1;
  float explosionRadius = 0;
  int explosionDamage = 0;
  /// Metres per second of a rocket.
  float projectileSpeed = 0;
  /// Coins; at least 10.
  int price = 10;
  std::string description;
  /// The store picture, "wpn_<class>_<n>".
  std::string picture;
  /// Generated sound clips ("wpn_pistol_fire1"...).
  std::string fireClip;
  std::string readyClip;
  std::string reloadClip;
  /// The equip slot the weapon takes in a mission.
  int inMissionId = 0;
  /// The saved-settings key that is 1 once the weapon is owned.
  std::string ownershipKey;
  /// The store's stat bars; all 0 when the file gives none.
  WeaponBars bars;

  /// "pistol", "rifle", "smg", "shotgun", "sniper", "rpg".
  static const char* ClassName(WeaponClass weaponClass);
  /// How the trigger fires, as the HUD and the stores say it: "AUTO" (held) or "SEMI-AUTO" (a pull a shot).
  static const char* FireModeName(bool autoFire) { return autoFire ? "AUTO" : "SEMI-AUTO"; }
  static std::optional<WeaponClass> ParseClass(std::string_view name);
};

}  // namespace tps
