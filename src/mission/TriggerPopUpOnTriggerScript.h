#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// A zone that shows a pop-up message the first time the player (tag "Player") walks in, and switches
/// a few objects on and off with it. Other colliders are ignored.
class TriggerPopUpOnTriggerScript : public Behaviour {
  TPS_TYPE(TriggerPopUpOnTriggerScript)
 public:
  bool isOnce = false;
  std::string message;
  std::vector<GameObjectRef> objToEnable;
  std::vector<GameObjectRef> objToDisable;

  void OnTriggerEnter(Collider& other) override;
  /// What an arrival of `entering` does, for scripts and the console.
  void Entered(GameObject* entering);
};

}  // namespace tps
