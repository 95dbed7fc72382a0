#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// On the loadout screen during the menu tutorial's first step: only the forward button, which moves
/// the tutorial on to environment selection.
class MMWeaponSelectionTutorialHandler : public Behaviour {
  TPS_TYPE(MMWeaponSelectionTutorialHandler)
 public:
  GameObjectRef btnNext, btnBack;

  void OnEnable() override;
  void ChangeSceneIDFOrTutorial();
};

}  // namespace tps
