#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// Activates an environment and spawns a copy of the given gameplay template.
class GameSpwanerScript : public Behaviour {
  TPS_TYPE(GameSpwanerScript)
 public:
  GameObjectRef gameHolder;
  GameObjectRef Env;

  void OnEnable() override;
};

}  // namespace tps
