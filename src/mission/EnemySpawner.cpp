#include "mission/EnemySpawner.h"

#include <cmath>

#include "mission/GameManagerScript.h"
#include "mission/MissionLinks.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/reflect/TypeInfo.h"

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
      .Field("GM", &S::GM);
  type.Operation("InstantiateEnemy", &S::InstantiateEnemy);
}

namespace {
constexpr float kLongestWait = 50.f;
constexpr float kWaitInstead = 3.f;
constexpr float kLowestKeptHealth = 200.f;
}  // namespace

void EnemySpawner::Awake() {
  GM = GameManagerScript::Instance ? GameManagerScript::Instance : FindObjectOfType<GameManagerScript>();
}

void EnemySpawner::OnEnable() {
  if (!isKillBaseEnabler) StartRoutine(InstantiateEnemy());
}

void EnemySpawner::Update() {
  if (!isKillBaseEnabler || isOnce || !GM) return;
  if (GM->totalKilledEnemies < spawnAfterNoOfKills) return;
  StartRoutine(InstantiateEnemy());
  isOnce = true;
}

int EnemySpawner::FlaggedType() const {
  if (isAssault) return 2;
  if (isPistol) return 0;
  if (isShotgun) return 1;
  if (isBoss) return 3;
  if (isRifle) return 4;
  return -1;
}

GameObject* EnemySpawner::ChooseTemplate() {
  if (isRandom) {
    int type = Random::Range(0, 2);
    return GM ? GM->GetEnemyWithID(type).Get() : nullptr;
  }
  if (int type = FlaggedType(); type >= 0) {
    enemyPrefab = GM ? GM->GetEnemyWithID(type) : GameObjectRef{};
  }
  return enemyPrefab.Get();
}

Routine EnemySpawner::InstantiateEnemy() {
  if (spawnTime > kLongestWait) spawnTime = kWaitInstead;
  co_await WaitSeconds(spawnTime);
  GameObject* original = ChooseTemplate();
  if (!original) {
    Log::Error("mission: the spawner " + gameObject().Path() + " has no enemy template to spawn");
    co_return;
  }
  GameObject* enemy = Instantiate(*original, transform().Position(), transform().Rotation());
  if (health < kLowestKeptHealth) health = static_cast<float>(Random::Range(250, 400));
  HandOverHealth(*enemy);
  gameObject().SetActive(false);
}

void EnemySpawner::HandOverHealth(GameObject& enemy) const {
  const TypeInfo* handlerType = MissionLinks::EnemyHandler().Type();
  Component* handler = handlerType ? enemy.GetComponentInChildren(*handlerType, true) : nullptr;
  const FieldInfo* field = handler ? handler->Type().FindField("health") : nullptr;
  if (!field) {
    Log::Warning("mission: the enemy spawned by " + gameObject().Path() + " has no " +
                 MissionLinks::EnemyHandler().typeName() + ".health to take its health");
    return;
  }
  std::string error;
  if (!field->set(*handler, Value(static_cast<int>(std::lround(health))), error))
    Log::Error("mission: " + handler->Describe() + ".health: " + error);
}

}  // namespace tps
