#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "kit/KitHooks.h"
#include "kit/Shot.h"
#include "platform/physics/Physics.h"
#include "platform/physics/RaycastHit.h"

namespace tps {

/// Where shots meet the world. Rays go through the physics facility when it runs; tests (and tools
/// without physics) may set a caster of their own instead.
struct ShotHit;

class ShotResolver {
 public:
  /// What a shot did, told after its damage was applied: the hit (its shot's `headshot` and
  /// `damageDealt` filled) and whether that damage killed the character.
  using HitConfirm = std::function<void(const ShotHit& hit, bool killed)>;
  /// Hooks run after every shot that struck something with a health (hit markers, kill tallies).
  static void AddHitConfirm(std::string name, HitConfirm hook);
  static bool RemoveHitConfirm(std::string_view name);
  static KitHooks<const ShotHit&, bool>& HitConfirms();
  /// Hooks run for every shot that struck a collider, health or not, before its damage (impact effects).
  static KitHooks<const ShotHit&>& Impacts();

  using Caster = std::function<bool(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                    const QueryFilter& filter, RaycastHit& hit)>;

  /// The nearest collider along the ray: the set caster, else Physics::Raycast while physics runs, else
  /// nothing.
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      const QueryFilter& filter, RaycastHit& hit);
  static void SetCaster(Caster caster);
  static void ResetCaster();

  /// Casts the shot (its shooter ignored) and applies what it strikes; fills its result. True on a hit.
  static bool Resolve(Shot& shot);
  /// Applies a shot to a contact: the hit rules of the struck tag, then the damage to the health on the
  /// struck object or a parent (times the weapon's head multiplier on a HeadHitZone), the hit
  /// confirms, then an impulse to its body.
  static void Apply(Shot& shot, const RaycastHit& contact);
};

}  // namespace tps
