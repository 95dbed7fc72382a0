#pragma once
#include <functional>
#include <string>
#include <vector>

#include "kit/Damage.h"
#include "kit/KitHooks.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

enum class DeathType { Animation = 0, AnimationThenRagdoll = 1, Ragdoll = 2 };

/// A character's health. Every change of the current value goes through one rule (SetCurrentHealth):
/// reaching 0 or less while alive marks the character dead, raises the death event and runs the game's
/// death rules; a positive value while dead makes it alive again. Damage lowers the value, runs that
/// rule, then the game's damage displays, then the damage event.
class Health : public Behaviour {
  TPS_TYPE(Health)
 public:
  int maxHealth = 100;
  int currentHealth = 100;
  bool isDead = false;
  DeathType deathType = DeathType::Animation;
  /// The identity of the last shot that struck the character, written by the game's hit rules.
  int shootByID = 0;
  int shooterID = 0;
  /// Scene bindings of the death event (see UiBindings); a binding with no argument gets the character.
  std::vector<GameObjectRef> onDeadTargets;
  std::vector<std::string> onDeadOperations;
  std::vector<std::string> onDeadArguments;
  /// Scene bindings of the damage event; a binding with no argument gets the damage value.
  std::vector<GameObjectRef> onDamagedTargets;
  std::vector<std::string> onDamagedOperations;
  std::vector<std::string> onDamagedArguments;

  using DeathRule = std::function<void(Health&, GameObject& character)>;
  /// Sets `allowed` to false to refuse a blow before it lowers the health (a game's friendly fire).
  using DamageFilter = std::function<void(Health&, const Damage&, bool& allowed)>;
  using DamageDisplay = std::function<void(Health&, const Damage&)>;

  /// The game's death rules, run in registration order after the death event (same name: replaced).
  static void AddDeathRule(std::string name, DeathRule rule);
  static bool RemoveDeathRule(std::string_view name);
  static KitHooks<Health&, GameObject&>& DeathRules();
  /// The game's damage filters, run first by TakeDamage (same name: replaced). A refused blow changes
  /// nothing: no health, no displays, no damage event.
  static void AddDamageFilter(std::string name, DamageFilter filter);
  static bool RemoveDamageFilter(std::string_view name);
  static KitHooks<Health&, const Damage&, bool&>& DamageFilters();
  /// The game's damage displays, run after damage has lowered the health and the death rule has run.
  static void AddDamageDisplay(std::string name, DamageDisplay display);
  static bool RemoveDamageDisplay(std::string_view name);
  static KitHooks<Health&, const Damage&>& DamageDisplays();

  /// The current-health rule: stores the value, then dies or comes back to life as the value says.
  void SetCurrentHealth(int value);
  /// Lowers the health by the damage (not below 0) and runs the rule, the displays and the damage
  /// event. A dead character takes no damage.
  void TakeDamage(const Damage& damage);
  /// Back to full health (alive again when dead).
  void ResetHealth();
  /// Adds to the health, up to the maximum; nothing for a dead character.
  void AddHealth(int amount);
  /// Sets the maximum; with `refill` the current value becomes it, otherwise it is cut to it.
  void SetMaxHealth(int value, bool refill);
  /// Current ÷ maximum, 0 when the maximum is not positive.
  float fraction() const;
  /// The damage value last taken.
  int lastDamage() const { return lastDamage_.value; }
  const Damage& lastDamageTaken() const { return lastDamage_; }

  /// C++ listeners of the death event (the character's object) and of the damage event; this
  /// component's own, not copied.
  void AddDeadListener(std::function<void(GameObject&)> listener) {
    deadListeners_.push_back(std::move(listener));
  }
  void AddDamagedListener(std::function<void(const Damage&)> listener) {
    damagedListeners_.push_back(std::move(listener));
  }

  // Reflection helpers: read-only values and operations with script-friendly arguments.
  void TakeDamageValue(int value);
  void SetMaxHealthValue(int value) { SetMaxHealth(value, false); }

 private:
  void RaiseDead();
  void RaiseDamaged(const Damage& damage);

  Damage lastDamage_;
  std::vector<std::function<void(GameObject&)>> deadListeners_;
  std::vector<std::function<void(const Damage&)>> damagedListeners_;
};

}  // namespace tps
