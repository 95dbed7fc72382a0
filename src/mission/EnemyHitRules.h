#pragma once

namespace tps {

struct ShotHit;

/// The game's rules for shots that strike characters, by the struck collider's tag: "Enemy" shows a
/// combat number, copies the shooter's identity and registers a headshot on a head collider;
/// "CompanionAI" copies the identity; "Headshot" only logs.
class EnemyHitRules {
 public:
  /// Registers the rules with the kit (again: replaced, never doubled).
  static void Install();

  static void OnEnemyHit(const ShotHit& hit);
  static void OnCompanionHit(const ShotHit& hit);
  static void OnHeadshotTagHit(const ShotHit& hit);

  /// The overlay's text type for a draw over [0, 9): 0-1 hit (2), 2-3 critical (3), 4-5 miss (1),
  /// 6-8 heal (4).
  static int CombatTextType(int draw);
};

}  // namespace tps
