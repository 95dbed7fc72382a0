#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

/// One level object: its start sequence (controller reset, placement, start voice line, enemies released
/// `enemiesDelay` scaled seconds later) and the objects switched on once all its enemies are down.
class LevelHandlerScript : public Behaviour {
  TPS_TYPE(LevelHandlerScript)
 public:
  bool isControllerDisable = false;
  GameObjectRef fpsPlayerPos;
  bool isEnableOnClear = false;
  std::vector<GameObjectRef> objToEnableOnAllKills;
  std::vector<GameObjectRef> objDisableOnStart;
  std::vector<GameObjectRef> objEnableOnStart;
  bool isOnce = false;
  float enemiesDelay = 4.f;
  bool isHeliCutSceneBase = false;

  void Start() override;
  void Update() override;

  /// The start sequence, run by the helicopter cut scene when it ends.
  void EnableControllerAfterCutScene();
  void EnablingEnablingEnemy();

 private:
  void StartLevel();
};

}  // namespace tps
