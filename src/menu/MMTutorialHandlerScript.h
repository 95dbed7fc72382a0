#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// Rearranges the hub for the pending menu tutorial's step each time it is activated: at step 0 only
/// the tutorial battle is offered, at step 1 the hub opens on environment selection.
class MMTutorialHandlerScript : public Behaviour {
  TPS_TYPE(MMTutorialHandlerScript)
 public:
  GameObjectRef btnBattleTutorial, btnStore, btnOrgBattle, btnTutorialBattle;
  std::vector<GameObjectRef> MMScreen;
  std::vector<GameObjectRef> EnvSelectionScreen;

  void OnEnable() override;
};

}  // namespace tps
