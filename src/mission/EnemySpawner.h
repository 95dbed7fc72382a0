#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace tps {

class MissionControllerLink;

/// A spawn point: after `spawnTime` (or once the mission's kill count reaches `spawnAfterNoOfKills`) it
/// spawns one enemy from the mission controller's templates, gives it a rolled health and switches
/// itself off.
class EnemySpawner : public Behaviour {
  TPS_TYPE(EnemySpawner)
 public:
  GameObjectRef enemyPrefab;
  float spawnTime = 0;
  float health = 50;
  bool isKillBaseEnabler = false;
  bool isOnce = false;
  int spawnAfterNoOfKills = 0;
  bool isRandom = false;
  bool isPistol = false;
  bool isShotgun = false;
  bool isAssault = false;
  bool isRifle = false;
  bool isBoss = false;
  /// How well the spawned enemy fights (the kit's AI difficulty: 0 easy, 1 normal, 2 hard), below its
  /// template's as well as above; -1 keeps the template's. The level table sets it along its curve.
  int aiDifficulty = -1;
  /// The mission controller, found when created.
  Ref<Component> GM;

  static constexpr float kLongestWait = 50;
  static constexpr float kWaitInstead = 3;
  /// Healths below this are replaced by a draw over [250, 400).
  static constexpr float kLowestKeptHealth = 200;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  Routine InstantiateEnemy();

  /// The enemy type number of the first type flag set (assault, pistol, shotgun, boss, rifle), or -1.
  int FlaggedType() const;

 private:
  MissionControllerLink* Controller();
  void HandOverHealth(GameObject& enemy) const;
};

}  // namespace tps
