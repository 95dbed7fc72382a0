#pragma once
#include "platform/core/Behaviour.h"

namespace tps {

/// Switches its own object off the first time the player enters its trigger volume.
class DisableObjOnTriggerScript : public Behaviour {
  TPS_TYPE(DisableObjOnTriggerScript)
 public:
  bool isOnce = false;

  void OnTriggerEnter(Collider& other) override;
};

}  // namespace tps
