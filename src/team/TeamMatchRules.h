#pragma once

namespace tps {

class GameObject;
class Health;
class HealthDisplay;
struct Damage;

/// The game's rules inside the kit for team matches; each does nothing unless a match controller runs:
/// - the team credit of a fighter's death (after the enemy death rule): a bot killed by a kind 1 or 2
///   bullet is a kill for team A's `shooterID` (a kind 1 bullet, the player's, may play the giving-hit
///   line and raises the points label), a companion killed by kind 1 is a kill for team B's
///   `shooterID`; a line in the kill feed and a team total each time;
/// - no friendly fire: a blow from a fighter of the victim's own team is refused;
/// - the player's respawn check on the HUD: a shown health of 3 or less puts the player back 5 s later.
class TeamMatchRules {
 public:
  static constexpr const char* kCreditRule = "team credit";
  static constexpr const char* kFriendlyFire = "team friendly fire";
  static constexpr const char* kPlayerRespawn = "team player respawn";
  static constexpr float kRespawnBelow = 3;
  static constexpr double kRespawnDelay = 5;

  /// Registers every rule with the kit; the credit moves to the end of the death rules (the fighters
  /// call this as they are created, after their enemy behaviour has added its step).
  static void Install();

  static void OnDeath(Health& health, GameObject& character);
  static void FilterDamage(Health& victim, const Damage& damage, bool& allowed);
  static void CheckPlayerRespawn(HealthDisplay& hud, float displayed);
  static void RespawnPlayer(HealthDisplay& hud);

  /// 0 for team A (the player and its companions), 1 for team B (the bots), -1 for anything else.
  static int TeamOf(const GameObject& character);
};

}  // namespace tps
