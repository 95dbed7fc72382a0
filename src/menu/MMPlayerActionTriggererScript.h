#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class MMEnemyHandlerScript;
class MMPlayerWeaponHandler;
class NavMeshAgent;
class PlayerMOvementInMMScript;

/// A stop on the attract scene's route: when the walker enters, it may start firing or change weapon,
/// and its linked enemy starts the exchange of fire. It switches itself off once the walker has left.
class MMPlayerActionTriggererScript : public Behaviour {
  TPS_TYPE(MMPlayerActionTriggererScript)
 public:
  bool isOnce = false;
  Ref<NavMeshAgent> agent;
  GameObjectRef player;
  Ref<PlayerMOvementInMMScript> playerMov;
  Ref<MMPlayerWeaponHandler> playerWeaponHandler;
  Ref<MMEnemyHandlerScript> enemyHandler;
  GameObjectRef lookAtPoint;
  bool isPDR = false, isSMG = false, isCarbine = false;
  bool isFire = false, isChangeWeapon = false;

  void Awake() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  /// Ends the current weapon's firing loop.
  void StopPlayerFiring();
  void FaceTarget(glm::vec3 destination);
};

}  // namespace tps
