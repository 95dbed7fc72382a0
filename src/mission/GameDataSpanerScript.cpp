/*
 * On enable, switches the environment on and then spawns the gameplay template, so the environment
 * is already active when the copy's objects wake.
 */
#include "mission/GameDataSpanerScript.h"

#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"

namespace tps {

TPS_REFLECT(GameDataSpanerScript, Behaviour) {
  type.Field("envObj", &GameDataSpanerScript::envObj);
}

void GameDataSpanerScript::OnEnable() {
  if (envObj) envObj->SetActive(true);
  SceneManager* scenes = SceneManager::CurrentOrNull();
  // A missing scene manager is handled like a missing template: an error is logged and nothing
  // spawns, but the environment stays active.
  GameObject* gameplay = scenes ? scenes->LoadTemplate("GamePlayData") : nullptr;
  if (!gameplay) {
    Log::Error("mission: the template \"GamePlayData\" could not be loaded for " + gameObject().Path());
    return;
  }
  Instantiate(*gameplay);
}

}  // namespace tps
