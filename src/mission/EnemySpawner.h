#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class GameManagerScript;

/// A spawn point: after `spawnTime` scaled seconds (or, kill-based, once the mission's kill count
/// reaches `spawnAfterNoOfKills`) it spawns one enemy of its type with a rolled health and switches
/// itself off.
class EnemySpawner : public Behaviour {
  TPS_TYPE(EnemySpawner)
 public:
  GameObjectRef enemyPrefab;
  float spawnTime = 0.f;
  float health = 50.f;
  bool isKillBaseEnabler = false;
  bool isOnce = false;
  int spawnAfterNoOfKills = 0;
  bool isRandom = false;
  bool isPistol = false;
  bool isShotgun = false;
  bool isAssault = false;
  bool isRifle = false;
  bool isBoss = false;
  Ref<GameManagerScript> GM;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  Routine InstantiateEnemy();

  /// The enemy type number the flags choose (assault 2, pistol 0, shotgun 1, boss 3, rifle 4, first set
  /// wins in that order); -1 when none is set.
  int FlaggedType() const;

 private:
  GameObject* ChooseTemplate();
  void HandOverHealth(GameObject& enemy) const;
};

}  // namespace tps
