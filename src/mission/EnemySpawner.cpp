/*
 * Turns a waiting spawn point into one enemy. Enabling it starts the InstantiateEnemy routine
 * directly, unless the spawner is kill-based; then Update polls the mission controller's kill
 * total and starts the same routine. The routine waits, picks a template, places a copy at the
 * spawner's transform, hands over health and difficulty, and finally deactivates the spawner.
 */
#include "mission/EnemySpawner.h"

#include <cmath>

#include "core/links/EnemyHandlerLink.h"
#include "core/links/MissionControllerLink.h"
#include "kit/AIShooter.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(EnemySpawner, Behaviour) {
  using S = EnemySpawner;
  type.Field("enemyPrefab", &S::enemyPrefab)
      .Field("spawnTime", &S::spawnTime)
      .Field("health", &S::health)
      .Field("isKillBaseEnabler", &S::isKillBaseEnabler)
      .Field("isOnce", &S::isOnce)
      .Field("spawnAfterNoOfKills", &S::spawnAfterNoOfKills)
      .Field("isRandom", &S::isRandom)
      .Field("isPistol", &S::isPistol)
      .Field("isShotgun", &S::isShotgun)
      .Field("isAssault", &S::isAssault)
      .Field("isRifle", &S::isRifle)
      .Field("isBoss", &S::isBoss)
      .Field("aiDifficulty", &S::aiDifficulty)
      .Field("GM", &S::GM)
      .Operation("InstantiateEnemy", &S::InstantiateEnemy);
}

void EnemySpawner::Awake() {
  GM = dynamic_cast<Component*>(FindObjectImplementing<MissionControllerLink>());
}

void EnemySpawner::OnEnable() {
  if (!isKillBaseEnabler) StartRoutine(InstantiateEnemy());
}

void EnemySpawner::Update() {
  if (!isKillBaseEnabler || isOnce) return;
  MissionControllerLink* controller = Controller();
  // With no controller the count is taken as 0, so a threshold of 0 starts at once and a higher
  // one keeps waiting.
  if ((controller ? controller->TotalKilledEnemies() : 0) < spawnAfterNoOfKills) return;
  StartRoutine(InstantiateEnemy());
  // Stops later frames from starting a second routine while the first still waits out spawnTime.
  isOnce = true;
}

MissionControllerLink* EnemySpawner::Controller() {
  // A spawner made before the controller (a template copied early) looks again.
  if (!GM) GM = dynamic_cast<Component*>(FindObjectImplementing<MissionControllerLink>());
  return dynamic_cast<MissionControllerLink*>(GM.Get());
}

int EnemySpawner::FlaggedType() const {
  // The order decides when several flags are set: isAssault together with isBoss gives 2. The
  // numbers are the ids that GetEnemyWithID takes.
  if (isAssault) return 2;
  if (isPistol) return 0;
  if (isShotgun) return 1;
  if (isBoss) return 3;
  if (isRifle) return 4;
  return -1;
}

Routine EnemySpawner::InstantiateEnemy() {
  // A wait of 60 s becomes 3 s, while exactly 50 s is kept.
  if (spawnTime > kLongestWait) spawnTime = kWaitInstead;
  co_await WaitSeconds(spawnTime);

  GameObject* chosen = enemyPrefab.Get();
  auto fromController = [this](int type) -> GameObject* {
    MissionControllerLink* controller = Controller();
    return controller ? controller->GetEnemyWithID(type).Get() : nullptr;
  };
  // A random spawner ignores the flags and asks for type 0 or 1, as the upper bound is excluded. A
  // flagged one replaces enemyPrefab, even with null if the controller has no such template. With
  // neither, enemyPrefab is used as set.
  if (isRandom) {
    chosen = fromController(Random::Range(0, 2));
  } else if (int type = FlaggedType(); type >= 0) {
    chosen = fromController(type);
    enemyPrefab = chosen;
  }
  if (!chosen) {
    Log::Error("mission: the spawner " + gameObject().Path() +
               " has no enemy template to spawn (set enemyPrefab, or the mission controller's Enemies)");
    co_return;
  }

  GameObject* enemy =
      Instantiate(*chosen, gameObject().transform.Position(), gameObject().transform.Rotation());
  // The default 50 is below 200 and becomes a whole number from 250 to 399. It is stored in the
  // field because HandOverHealth reads it from there.
  if (health < kLowestKeptHealth) health = static_cast<float>(Random::Range(250, 400));
  HandOverHealth(*enemy);
  // The level's own difficulty for this spawner, below the template's as well as above it: the curve
  // starts easy and grows.
  if (aiDifficulty >= 0)
    for (AIShooter* bot : enemy->GetComponentsInChildren<AIShooter>(true)) bot->SetDifficulty(aiDifficulty);
  gameObject().SetActive(false);
}

void EnemySpawner::HandOverHealth(GameObject& enemy) const {
  int rolled = static_cast<int>(std::lround(health));
  if (auto* handler = FindImplementingIn<EnemyHandlerLink>(enemy))
    handler->TakeSpawnHealth(rolled);
  else
    Log::Warning(Describe() + ": the spawned " + enemy.name +
                 " has no TPS_EnemyHandlerScript to take its health");
}

}  // namespace tps
