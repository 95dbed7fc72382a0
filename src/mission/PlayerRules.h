#pragma once

#include <glm/vec2.hpp>

namespace tps {

class CharacterMotor;
class GameObject;
class Health;
class ShooterWeapon;

/// The game's rules inside the kit for the player: the solo death rule (one request for the
/// mission-failed screen, 6 s after the death, and the "isDead" animation flag, neither for a pure
/// ragdoll death), the run button that shows only while the player moves, and the voice line of every
/// reload the player's weapon starts.
class PlayerRules {
 public:
  static constexpr const char* kDeathRule = "player solo death";
  static constexpr const char* kRunButton = "run button";
  static constexpr const char* kReloadVoice = "player reload voice";
  static constexpr float kFailedScreenDelay = 6;

  /// Registers them with the kit (again: replaced in place, never doubled).
  static void Install();

  static void OnDeath(Health& health, GameObject& character);
  static void OnMovement(CharacterMotor& motor, glm::vec2 input);
  static void OnReload(ShooterWeapon& weapon, GameObject& character);
  /// The selection holder's mode; solo (0) when the scene runs without the menu.
  static int SelectedMode();
};

}  // namespace tps
