#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Animator;

/// The trigger at the end of level 10 of environment 1: the player's arrival stops the controller and
/// plays the police chief's cut scene, whose last animation event opens the mission-complete screen.
class Env_1Level10EndDetectorScript : public Behaviour {
  TPS_TYPE(Env_1Level10EndDetectorScript)
 public:
  bool isOnce = false;
  Ref<Animator> policeChiefAnimator;
  GameObjectRef effect;
  std::vector<GameObjectRef> cutSceneData;
  std::vector<GameObjectRef> objToEnable;
  std::vector<GameObjectRef> objToDisable;

  void OnTriggerEnter(Collider& other) override;
  /// Scripted ending reached from a script or the console: the same as the player entering.
  void PlayerEntered(GameObject* entering);
  void TriggerMissionCompleteScreen();
};

}  // namespace tps
