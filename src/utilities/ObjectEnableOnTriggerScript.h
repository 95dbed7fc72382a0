#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// The first time the player enters its trigger volume, switches every object of `objectToEnable` on
/// (or off, with `toSet` false).
class ObjectEnableOnTriggerScript : public Behaviour {
  TPS_TYPE(ObjectEnableOnTriggerScript)
 public:
  std::vector<GameObjectRef> objectToEnable;
  bool isOnce = false;
  bool toSet = true;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace tps
