/*
 * Brings a level into play and then watches for it to be cleared. The start sequence runs from
 * Start, or from EnableControllerAfterCutScene when the level is flagged as based on a cut scene.
 * It ends by scheduling the enemy release, which goes through the tagged container in the world.
 * After that Update compares the game manager's kill count with the total held by the placement
 * manager, and does nothing while either of them is absent.
 */
#include "mission/LevelHandlerScript.h"

#include "audio/SoundHandlerScript.h"
#include "mission/GameManagerScript.h"
#include "mission/LevelPlacemenetManager.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(LevelHandlerScript, Behaviour) {
  using L = LevelHandlerScript;
  type.Field("isControllerDisable", &L::isControllerDisable)
      .Field("fpsPlayerPos", &L::fpsPlayerPos)
      .Field("isEnableOnClear", &L::isEnableOnClear)
      .Field("objToEnableOnAllKills", &L::objToEnableOnAllKills)
      .Field("objDisableOnStart", &L::objDisableOnStart)
      .Field("objEnableOnStart", &L::objEnableOnStart)
      .Field("isOnce", &L::isOnce)
      .Field("enemiesDelay", &L::enemiesDelay)
      .Field("isHeliCutSceneBase", &L::isHeliCutSceneBase);
  type.Operation("EnableControllerAfterCutScene", &L::EnableControllerAfterCutScene)
      .Operation("EnablingEnablingEnemy", &L::EnablingEnablingEnemy);
}

void LevelHandlerScript::Start() {
  if (isHeliCutSceneBase) {
    Log::Info("Cut Scene Base!");
    return;
  }
  StartLevel();
}

void LevelHandlerScript::EnableControllerAfterCutScene() {
  StartLevel();
}

void LevelHandlerScript::StartLevel() {
  GameManagerScript* controller = GameManagerScript::Instance.Get();
  if (!controller) controller = FindObjectOfType<GameManagerScript>();
  if (controller && isControllerDisable) controller->ToSetFpsController(false);
  // Disabling comes before enabling, so an object listed in both ends up active.
  for (const GameObjectRef& object : objDisableOnStart)
    if (object) object->SetActive(false);
  for (const GameObjectRef& object : objEnableOnStart)
    if (object) object->SetActive(true);
  if (controller) {
    controller->SwitchToFPSController();
    controller->ResetPlayerFPSPosition(fpsPlayerPos.Get());
  }
  if (SoundHandlerScript::Insatnce) SoundHandlerScript::Insatnce->TriggerAtStartVO();
  // The name has to match the Operation registered above; change both together.
  Invoke("EnablingEnablingEnemy", enemiesDelay);
}

void LevelHandlerScript::EnablingEnablingEnemy() {
  GameObject* container = FindWithTag("EnemyContainer");
  if (!container || container->children().empty()) {
    Log::Warning("mission: no object tagged \"EnemyContainer\" with a child to release the enemies of " +
                 gameObject().Path());
    return;
  }
  // The first child alone is activated; further children of the container stay as they are.
  container->children().front()->SetActive(true);
}

void LevelHandlerScript::Update() {
  LevelPlacemenetManager* manager = LevelPlacemenetManager::Instance.Get();
  if (isEnableOnClear || isOnce || !manager || !GameManagerScript::Instance) return;
  // Kills past the total pass too, and a total of 0 passes on the first check.
  if (GameManagerScript::Instance->totalKilledEnemies < manager->enemyInSelectedLevel) return;
  for (const GameObjectRef& object : objToEnableOnAllKills)
    if (object) object->SetActive(true);
  isOnce = true;
}

}  // namespace tps
