#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Canvas;

/// The helicopter arrival at a level's start: while it plays, the HUD canvases are off and the play
/// objects swapped for the cut scene's; `EnablePlayerData` (the end of the cut scene) brings them back.
class HeliCutSceneHandler : public Behaviour {
  TPS_TYPE(HeliCutSceneHandler)
 public:
  std::vector<Ref<Canvas>> canvasToDisable;
  std::vector<GameObjectRef> objToDisable;
  std::vector<GameObjectRef> objToEnable;

  void OnEnable() override;
  void EnablePlayerData();

 private:
  void SetCanvases(bool enabled);
};

}  // namespace tps
