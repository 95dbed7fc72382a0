#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// A scene event for "the player has looked around": once `armedBy` is active, the first time the main
/// camera has turned `turnDegrees` (left or right) from where it pointed then, the `onTurned` bindings
/// are called (see UiBindings). It acts once.
class LookAroundTrigger : public Behaviour {
  TPS_TYPE(LookAroundTrigger)
 public:
  GameObjectRef armedBy;
  float turnDegrees = 30.f;
  bool isOnce = false;
  std::vector<GameObjectRef> onTurnedTargets;
  std::vector<std::string> onTurnedOperations;
  std::vector<std::string> onTurnedArguments;

  void Update() override;

 private:
  std::optional<float> startYaw_;
};

}  // namespace tps
