#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// Brings the gameplay objects into a scene: activates its environment and spawns the built-in
/// "GamePlayData" template.
class GameDataSpanerScript : public Behaviour {
  TPS_TYPE(GameDataSpanerScript)
 public:
  GameObjectRef envObj;

  void OnEnable() override;
};

}  // namespace tps
