/*
 * Prepares an enemy character and offers the operations used around its death. Awake installs the
 * shared rules and finds the weapon component; OnEnable then applies the maximum health, draws a
 * look and, for a solo enemy, switches the hand adjustments off. They stay off until CancelDance
 * switches them back on.
 */
#include "mission/TPS_EnemyHandlerScript.h"

#include "kit/AIShooter.h"
#include "kit/Health.h"
#include "kit/WeaponEquip.h"
#include "mission/EnemyDeathRules.h"
#include "mission/EnemyHitRules.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/device/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace tps {

TPS_REFLECT(TPS_EnemyHandlerScript, Behaviour) {
  using S = TPS_EnemyHandlerScript;
  type.Field("enemyHealthBar", &S::enemyHealthBar)
      .Field("health", &S::health)
      .Field("enemyHandler", &S::enemyHandler)
      .Field("hCanvas", &S::hCanvas)
      .Field("healthPercentage", &S::healthPercentage)
      .Field("heads", &S::heads)
      .Field("body", &S::body)
      .Field("bodyMat", &S::bodyMat)
      .Field("smokes", &S::smokes)
      .Field("AIShooterManager", &S::AIShooterManager)
      .Field("isSolo", &S::isSolo)
      .Operation("SetPlayerLook", &S::SetPlayerLook)
      .Operation("SetRandomSmoke", &S::SetRandomSmoke)
      .Operation("CancelDance", &S::CancelDance)
      .Operation("DestroyPlayerAfterDeath", &S::DestroyPlayerAfterDeath);
}

void TPS_EnemyHandlerScript::Awake() {
  EnemyDeathRules::Install();
  EnemyHitRules::Install();
  // The kit keeps the hand adjustments with the weapons, which may sit on a child (the hands).
  if (!AIShooterManager) AIShooterManager = gameObject().GetComponentInChildren<WeaponEquip>(true);
}

void TPS_EnemyHandlerScript::OnEnable() {
  ApplyMaxHealth();
  if (body) SetPlayerLook();
  if (isSolo) SetHandIK(false);
}

void TPS_EnemyHandlerScript::ApplyMaxHealth() {
  // The AI controller comes first; the Health on this object is set directly only when no
  // controller is assigned.
  if (AIShooter* shooter = enemyHandler.Get()) {
    shooter->SetMaxHealth(health);
  } else if (Health* own = gameObject().GetComponent<Health>()) {
    own->SetMaxHealth(health, true);
  }
}

// On an inactive object the rolled value is only stored, and OnEnable applies it at activation.
void TPS_EnemyHandlerScript::TakeSpawnHealth(int rolled) {
  health = rolled;
  // A copy is already active when its spawner hands over: its activation gave it the template's health.
  if (gameObject().activeInHierarchy()) ApplyMaxHealth();
}

void TPS_EnemyHandlerScript::SetPlayerLook() {
  if (!heads.empty()) {
    // The draw is used directly as an index, so it relies on Range leaving out its upper bound:
    // with 3 heads it must give 0, 1 or 2.
    int pick = Random::Range(0, static_cast<int>(heads.size()));
    if (GameObject* head = heads[pick].Get()) head->SetActive(true);
  }
  if (!bodyMat.empty() && body)
    body->SetMaterial(bodyMat[Random::Range(0, static_cast<int>(bodyMat.size()))]);
}

void TPS_EnemyHandlerScript::SetRandomSmoke() {
  if (smokes.empty()) return;
  if (GameObject* smoke = smokes[Random::Range(0, static_cast<int>(smokes.size()))].Get())
    smoke->SetActive(true);
}

void TPS_EnemyHandlerScript::CancelDance() {
  if (!isSolo) return;
  SetHandIK(true);
  if (Animator* animator = gameObject().GetComponentInChildren<Animator>(true))
    animator->SetTrigger("DanceCancel");
}

// Adds no delay of its own, so the caller has to time the removal.
void TPS_EnemyHandlerScript::DestroyPlayerAfterDeath() {
  Destroy(&gameObject());
}

// Both hands change together. Without a WeaponEquip, either assigned or found in Awake, the call
// does nothing.
void TPS_EnemyHandlerScript::SetHandIK(bool on) {
  if (WeaponEquip* hands = AIShooterManager.Get()) {
    hands->leftHandIK = on;
    hands->rightHandIK = on;
  }
}

}  // namespace tps
