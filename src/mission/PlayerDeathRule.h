#pragma once

namespace tps {

class GameObject;
class Health;

/// The game's rule in the kit's death handling of the player: in a solo mission the first death asks
/// for the mission-failed screen 6 real seconds later, and the death animation flag is set. The pure
/// ragdoll death type does neither.
class PlayerDeathRule {
 public:
  static constexpr float kFailedScreenDelay = 6.f;
  /// Adds the rule to the kit (once; a second call replaces it in place).
  static void Register();
  static void Apply(Health& health, GameObject& character);
};

}  // namespace tps
