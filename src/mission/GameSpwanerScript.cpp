/*
 * On enable, activates the environment first and then spawns the gameplay copy; either reference
 * may be left empty.
 */
#include "mission/GameSpwanerScript.h"

#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(GameSpwanerScript, Behaviour) {
  type.Field("gameHolder", &GameSpwanerScript::gameHolder).Field("Env", &GameSpwanerScript::Env);
}

void GameSpwanerScript::OnEnable() {
  if (Env) Env->SetActive(true);
  if (gameHolder) Instantiate(*gameHolder);
}

}  // namespace tps
