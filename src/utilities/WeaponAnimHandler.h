#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// A weapon model that animation events show and hide; whenever it is switched off it goes to
/// `DisabledPos` (its rotation kept), so it is out of the way when it comes back.
class WeaponAnimHandler : public Behaviour {
  TPS_TYPE(WeaponAnimHandler)
 public:
  GameObjectRef DisabledPos;

  void OnDisable() override;
  void DisabledWeapon();
  void EnabledWeapon();
};

}  // namespace tps
