#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// Carries the player reference of the first environment's cut scene for its scene data; no actions.
class Env_1_CutSceneHandler : public Behaviour {
  TPS_TYPE(Env_1_CutSceneHandler)
 public:
  GameObjectRef player;
};

}  // namespace tps
