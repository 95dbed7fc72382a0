/*
 * Registers the player reference by name for scene data.
 */
#include "mission/Env_1_CutSceneHandler.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(Env_1_CutSceneHandler, Behaviour) {
  type.Field("player", &Env_1_CutSceneHandler::player);
}

}  // namespace tps
