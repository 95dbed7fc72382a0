#pragma once
#include <string>

namespace tps {

class GameObject;
class Health;
struct Damage;

/// The game's steps inside the kit's health for characters that carry TPS_EnemyHandlerScript: on death
/// the kill is counted with the mission controller, "PlayerKills" goes up by one whoever caused it, the
/// death cue plays and the body goes 5 s later; on damage the health bar and its label follow.
class EnemyDeathRules {
 public:
  static constexpr const char* kDeathRule = "enemy death";
  static constexpr const char* kDamageDisplay = "enemy health bar";
  static constexpr double kBodyRemovalSeconds = 5;

  /// Registers both with the kit (again: replaced in place, never doubled).
  static void Install();

  static void OnDeath(Health& health, GameObject& character);
  static void OnDamage(Health& health, const Damage& damage);
  /// Two spaces, the rounded percentage and "%": "  38%" at 45 of 120.
  static std::string PercentLabel(int current, int maximum);
};

}  // namespace tps
