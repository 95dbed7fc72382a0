/*
 * Marks a stop on the attract walker's path. When the player enters, it sets the weapon animation,
 * starts the linked enemy and halts the walker; the enemy later calls StopPlayerFiring as it dies.
 * On leaving, the point switches itself off and waits to be activated again.
 */
#include "menu/MMPlayerActionTriggererScript.h"

#include "menu/AttractFacing.h"
#include "menu/MMActionManagerScript.h"
#include "menu/MMEnemyHandlerScript.h"
#include "menu/MMPlayerWeaponHandler.h"
#include "menu/PlayerMOvementInMMScript.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(MMPlayerActionTriggererScript, Behaviour) {
  using T = MMPlayerActionTriggererScript;
  type.Field("isOnce", &T::isOnce)
      .Field("agent", &T::agent)
      .Field("player", &T::player)
      .Field("playerMov", &T::playerMov)
      .Field("playerWeaponHandler", &T::playerWeaponHandler)
      .Field("enemyHandler", &T::enemyHandler)
      .Field("lookAtPoint", &T::lookAtPoint)
      .Field("isPDR", &T::isPDR)
      .Field("isSMG", &T::isSMG)
      .Field("isCarbine", &T::isCarbine)
      .Field("isFire", &T::isFire)
      .Field("isChangeWeapon", &T::isChangeWeapon);
  type.Operation("StopPlayerFiring", &T::StopPlayerFiring).Operation("FaceTarget", &T::FaceTarget);
}

// The walker found in the scene replaces whatever was assigned, and agent and player are taken
// from it. A weapon handler assigned beforehand is kept, and the search is a fallback.
void MMPlayerActionTriggererScript::Awake() {
  playerMov = FindObjectOfType<PlayerMOvementInMMScript>(true);
  if (playerMov) {
    agent = playerMov->gameObject().GetComponent<NavMeshAgent>();
    player = &playerMov->gameObject();
  }
  if (!playerWeaponHandler) playerWeaponHandler = FindObjectOfType<MMPlayerWeaponHandler>(true);
}

void MMPlayerActionTriggererScript::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Player") || isOnce) return;
  // Firing takes precedence over a weapon change when both flags are set. Firing passes 1, a
  // change passes 3, and StopPlayerFiring passes 0.
  if (MMPlayerWeaponHandler* weapons = playerWeaponHandler.Get()) {
    if (isFire) {
      if (isPDR)
        weapons->TrigerPDRAnim(1);
      else if (isSMG)
        weapons->TrigerSMGAnim(1);
      else if (isCarbine)
        weapons->TrigerCarbineAnim(1);
    } else if (isChangeWeapon) {
      // The weapon before the current one in the cycle PDR, SMG, carbine goes away.
      if (isSMG)
        weapons->TrigerPDRAnim(3);
      else if (isCarbine)
        weapons->TrigerSMGAnim(3);
      else if (isPDR)
        weapons->TrigerCarbineAnim(3);
    }
  }
  // StartFiring only schedules the death, so the walker is halted here well before IsDieEnemy
  // sends it on. A point without an enemy does not stop the walker.
  if (MMEnemyHandlerScript* enemy = enemyHandler.Get()) {
    enemy->startLookAt = true;
    enemy->StartFiring();
    if (MMActionManagerScript::Instance) MMActionManagerScript::Instance->StopPlayer();
  }
  // Blocks further entries until the player has left, so one visit cannot start the enemy twice.
  isOnce = true;
}

void MMPlayerActionTriggererScript::OnTriggerExit(Collider& other) {
  if (!other.gameObject().CompareTag("Player") || !isOnce) return;
  Log::Info("EXIT");
  // Cleared before switching off, so the point accepts an entry again once it is reactivated.
  isOnce = false;
  gameObject().SetActive(false);
}

// Tests the weapon flags in the same order as OnTriggerEnter, so the weapon that was started is
// the one stopped.
void MMPlayerActionTriggererScript::StopPlayerFiring() {
  MMPlayerWeaponHandler* weapons = playerWeaponHandler.Get();
  if (!weapons) return;
  if (isPDR)
    weapons->TrigerPDRAnim(0);
  else if (isSMG)
    weapons->TrigerSMGAnim(0);
  else if (isCarbine)
    weapons->TrigerCarbineAnim(0);
}

void MMPlayerActionTriggererScript::FaceTarget(glm::vec3 destination) {
  FaceTowards(transform(), destination, 0.03f, true);
}

}  // namespace tps
