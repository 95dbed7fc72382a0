#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// Spawns one copy of the environment template `env` before its first frame (a level designer's way
/// to try an environment in any scene).
class TestHandler : public Behaviour {
  TPS_TYPE(TestHandler)
 public:
  GameObjectRef env;

  void Start() override;
};

}  // namespace tps
