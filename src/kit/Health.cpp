/*
 * Keeps a character's health and reports what happens to it. Damage, healing, resets and a new
 * maximum all end in SetCurrentHealth, which compares the value with isDead to tell a death or a
 * revival from a plain change. TakeDamage wraps that call: filters may refuse the blow before it,
 * and displays and the damage event follow it. The hook registries are static and shared by all
 * Health components, while listeners and scene bindings belong to one component.
 */
#include "kit/Health.h"

#include <algorithm>

#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/UiBindings.h"

namespace tps {

// TakeDamage and SetMaxHealth are exposed through their one-integer versions, so a caller by name
// passes just a number; a maximum set this way does not refill the health.
TPS_REFLECT(Health, Behaviour) {
  type.Field("maxHealth", &Health::maxHealth);
  type.Field("currentHealth", &Health::currentHealth);
  type.Field("isDead", &Health::isDead);
  type.Field("deathType", &Health::deathType);
  type.Field("shootByID", &Health::shootByID);
  type.Field("shooterID", &Health::shooterID);
  type.Field("onDeadTargets", &Health::onDeadTargets);
  type.Field("onDeadOperations", &Health::onDeadOperations);
  type.Field("onDeadArguments", &Health::onDeadArguments);
  type.Field("onDamagedTargets", &Health::onDamagedTargets);
  type.Field("onDamagedOperations", &Health::onDamagedOperations);
  type.Field("onDamagedArguments", &Health::onDamagedArguments);
  type.Property("fraction", &Health::fraction);
  type.Property("lastDamage", &Health::lastDamage);
  type.Operation("SetCurrentHealth", &Health::SetCurrentHealth);
  type.Operation("TakeDamage", &Health::TakeDamageValue);
  type.Operation("ResetHealth", &Health::ResetHealth);
  type.Operation("AddHealth", &Health::AddHealth);
  type.Operation("SetMaxHealth", &Health::SetMaxHealthValue);
}

// A function-local static is built on first use, so hooks can be added from other files' static
// initializers whatever order those run in.
KitHooks<Health&, GameObject&>& Health::DeathRules() {
  static KitHooks<Health&, GameObject&> rules("death rule");
  return rules;
}

KitHooks<Health&, const Damage&, bool&>& Health::DamageFilters() {
  static KitHooks<Health&, const Damage&, bool&> filters("damage filter");
  return filters;
}

void Health::AddDamageFilter(std::string name, DamageFilter filter) {
  DamageFilters().Add(std::move(name), std::move(filter));
}
bool Health::RemoveDamageFilter(std::string_view name) {
  return DamageFilters().Remove(name);
}

KitHooks<Health&, const Damage&>& Health::DamageDisplays() {
  static KitHooks<Health&, const Damage&> displays("damage display");
  return displays;
}

void Health::AddDeathRule(std::string name, DeathRule rule) {
  DeathRules().Add(std::move(name), std::move(rule));
}
bool Health::RemoveDeathRule(std::string_view name) {
  return DeathRules().Remove(name);
}
void Health::AddDamageDisplay(std::string name, DamageDisplay display) {
  DamageDisplays().Add(std::move(name), std::move(display));
}
bool Health::RemoveDamageDisplay(std::string_view name) {
  return DamageDisplays().Remove(name);
}

void Health::SetCurrentHealth(int value) {
  if (currentHealth != value) currentHealth = value;
  // isDead works as a latch: 100 to 0 enters the first branch, a further 0 or -5 enters neither,
  // and 50 clears the flag so that the next death counts again. The flag is set before the event
  // is raised, so a listener that sets the health to 0 again does not raise it twice. A listener
  // that revives the character does not stop the death rules that follow.
  if (!isDead && currentHealth <= 0) {
    isDead = true;
    RaiseDead();
    DeathRules().Run([this] { return gameObject().Path(); }, *this, gameObject());
  } else if (isDead && currentHealth > 0) {
    isDead = false;
  }
}

void Health::TakeDamage(const Damage& damage) {
  if (isDead) return;
  bool allowed = true;
  DamageFilters().Run([this] { return gameObject().Path(); }, *this, damage, allowed);
  if (!allowed) return;
  // Stored after the filters, so a refused blow leaves the earlier record in place, and before the
  // health changes, so death listeners can already read the blow that killed.
  lastDamage_ = damage;
  // The inner max turns negative damage into 0, so a blow cannot heal; the outer one stops at 0.
  // From 30 health, damage 50 gives 0 and damage -10 leaves 30. A fatal blow raises the death
  // event inside this call, ahead of the damage event.
  SetCurrentHealth(std::max(0, currentHealth - std::max(0, damage.value)));
  DamageDisplays().Run([this] { return gameObject().Path(); }, *this, damage);
  RaiseDamaged(damage);
}

void Health::TakeDamageValue(int value) {
  Damage damage;
  damage.value = value;
  TakeDamage(damage);
}

void Health::ResetHealth() {
  SetCurrentHealth(maxHealth);
}

void Health::AddHealth(int amount) {
  if (isDead) return;
  SetCurrentHealth(std::min(maxHealth, currentHealth + amount));
}

void Health::SetMaxHealth(int value, bool refill) {
  maxHealth = value;
  // Without refill, 80 health under a new maximum of 50 drops to 50, and under 200 it stays 80. A
  // maximum of 0 or less kills a living character either way.
  SetCurrentHealth(refill ? value : std::min(currentHealth, value));
}

float Health::fraction() const {
  return maxHealth > 0 ? static_cast<float>(currentHealth) / static_cast<float>(maxHealth) : 0.f;
}

namespace {

// Listeners are game code: a failing one is logged and the others still hear the event.
template <class Listener, class... Args>
void Tell(const std::vector<Listener>& listeners, const Health& health, const char* event, Args&... args) {
  // Iterates over a copy, so a listener may register another during the event; the new one first
  // hears the next event.
  for (const Listener& listener : std::vector(listeners)) {
    try {
      listener(args...);
    } catch (const std::exception& error) {
      Log::Error("kit: a " + std::string(event) + " listener of " + health.Describe() +
                 " failed: " + error.what());
    }
  }
}

}  // namespace

// C++ listeners hear first, then the scene bindings, which receive the character as an object
// handle wrapped in a Value.
void Health::RaiseDead() {
  GameObject& character = gameObject();
  Tell(deadListeners_, *this, "death", character);
  Value passed = ObjectRefValue{character.GetHandle()};
  UiBindings::Invoke(*this, "onDead", onDeadTargets, onDeadOperations, onDeadArguments, &passed);
}

void Health::RaiseDamaged(const Damage& damage) {
  Tell(damagedListeners_, *this, "damage", damage);
  Value passed = damage.value;
  UiBindings::Invoke(*this, "onDamaged", onDamagedTargets, onDamagedOperations, onDamagedArguments, &passed);
}

}  // namespace tps
