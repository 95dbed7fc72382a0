#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// Spawns one copy of the environment template `env` before its first frame, shown even when the
/// template is kept hidden in the scene (a level designer's way to try an environment in any scene).
class TestHandler : public Behaviour {
  TPS_TYPE(TestHandler)
 public:
  GameObjectRef env;

  void Start() override;
};

}  // namespace tps
