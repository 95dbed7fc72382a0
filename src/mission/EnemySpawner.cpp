/*
 * Runs a spawn point from activation to a single spawned enemy. A timed spawner starts the
 * InstantiateEnemy routine as soon as it is enabled, while a kill-based one polls the controller's
 * kill count each Update and starts it once. The routine waits, picks a template, copies it at the
 * spawner's own pose, hands over the health and then deactivates the spawner. The controller is
 * reached by reflected names through MissionLink, so its field and operation names must match the
 * strings used here.
 */
#include "mission/EnemySpawner.h"

#include <cmath>

#include "mission/MissionLink.h"
#include "mission/TPS_EnemyHandlerScript.h"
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
      .Field("GM", &S::GM)
      .Operation("InstantiateEnemy", &S::InstantiateEnemy);
}

void EnemySpawner::Awake() {
  GM = MissionLink::Find(MissionLink::kMissionController);
}

void EnemySpawner::OnEnable() {
  if (!isKillBaseEnabler) StartRoutine(InstantiateEnemy());
}

void EnemySpawner::Update() {
  if (!isKillBaseEnabler || isOnce) return;
  // A missing controller or field counts as 0 kills: a threshold of 0 spawns at once, a threshold
  // of 3 keeps waiting.
  if (MissionLink::GetInt(Controller(), "totalKilledEnemies").value_or(0) < spawnAfterNoOfKills) return;
  StartRoutine(InstantiateEnemy());
  // Without this flag a new routine would start on every frame while the first is still waiting.
  isOnce = true;
}

Component* EnemySpawner::Controller() {
  // A spawner made before the controller (a template copied early) looks again.
  if (!GM) GM = MissionLink::Find(MissionLink::kMissionController);
  return GM.Get();
}

// The order decides when several flags are set: assault with boss gives 2. The number is an index
// into the controller's Enemies list.
int EnemySpawner::FlaggedType() const {
  if (isAssault) return 2;
  if (isPistol) return 0;
  if (isShotgun) return 1;
  if (isBoss) return 3;
  if (isRifle) return 4;
  return -1;
}

Routine EnemySpawner::InstantiateEnemy() {
  // The limit itself is allowed: 50 waits 50 seconds, while 60 is replaced by 3.
  if (spawnTime > kLongestWait) spawnTime = kWaitInstead;
  co_await WaitSeconds(spawnTime);

  GameObject* chosen = enemyPrefab.Get();
  auto fromController = [this](int type) {
    Value result;
    MissionLink::Call(Controller(), "GetEnemyWithID", {type}, &result);
    return MissionLink::ObjectOf(result);
  };
  if (isRandom) {
    // The upper bound is excluded, so this asks for template 0 or 1. Unlike a flagged type, the
    // draw is not stored in enemyPrefab.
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
  // The roll is stored in the field: the default 50 becomes, say, 317, and a later spawn from this
  // object keeps 317. Exactly 200 is not replaced.
  if (health < kLowestKeptHealth) health = static_cast<float>(Random::Range(250, 400));
  HandOverHealth(*enemy);
  gameObject().SetActive(false);
}

void EnemySpawner::HandOverHealth(GameObject& enemy) const {
  int rolled = static_cast<int>(std::lround(health));
  // The copy is already active: its activation gave the template's health, so give it the new one now.
  if (auto* handler = enemy.GetComponentInChildren<TPS_EnemyHandlerScript>(true)) {
    handler->health = rolled;
    if (handler->gameObject().activeInHierarchy()) handler->ApplyMaxHealth();
    return;
  }
  // A handler that is not the C++ type is looked up by its type name and set through reflection.
  if (!MissionLink::SetInt(MissionLink::FindIn(enemy, MissionLink::kEnemyHandler), "health", rolled))
    Log::Warning(Describe() + ": the spawned " + enemy.name + " has no " +
                 std::string(MissionLink::kEnemyHandler) + " to take its health");
}

}  // namespace tps
