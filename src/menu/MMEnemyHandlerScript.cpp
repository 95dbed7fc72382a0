/*
 * Plays one enemy's turn in the menu's attract scene as a chain of delayed calls. StartFiring
 * schedules IsDieEnemy, which sends the walker on and then either triggers the death animation or
 * hands the body over to physics, and a later call switches the object off. OnDisable then puts
 * the facing flag, position, animator and ragdoll state back for the next turn.
 */
#include "menu/MMEnemyHandlerScript.h"

#include "audio/SoundHandlerScript.h"
#include "menu/AttractFacing.h"
#include "menu/MMActionManagerScript.h"
#include "menu/MMPlayerActionTriggererScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/device/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(MMEnemyHandlerScript, Behaviour) {
  using E = MMEnemyHandlerScript;
  type.Field("isRepos", &E::isRepos)
      .Field("reposPlayerOnce", &E::reposPlayerOnce)
      .Field("playerRepos", &E::playerRepos)
      .Field("enemyRepos", &E::enemyRepos)
      .Field("source", &E::source)
      .Field("fireSFX", &E::fireSFX)
      .Field("deathSFX", &E::deathSFX)
      .Field("enemyMuzzle", &E::enemyMuzzle)
      .Field("playerMuzzle", &E::playerMuzzle)
      .Field("rigid", &E::rigid)
      .Field("col", &E::col)
      .Field("player", &E::player)
      .Field("startLookAt", &E::startLookAt)
      .Field("enableObjOnDisable", &E::enableObjOnDisable)
      .Field("actionTriggerer", &E::actionTriggerer)
      .Field("isHeadshot", &E::isHeadshot)
      .Field("isRagdollDie", &E::isRagdollDie);
  // The delayed calls name their targets by string: IsDieEnemy, DisableEnemy and DisableEnemy_
  // must stay spelled alike here and in the Invoke calls.
  type.Operation("StartFiring", &E::StartFiring)
      .Operation("IsDieEnemy", &E::IsDieEnemy)
      .Operation("RePosPlayer", &E::RePosPlayer)
      .Operation("TriggerDeathSFX", &E::TriggerDeathSFX)
      .Operation("DisableEnemy", &E::DisableEnemy)
      .Operation("DisableEnemy_", &E::DisableEnemy_)
      .Operation("FaceTarget", &E::FaceTarget);
}

namespace {
void MoveTo(GameObject& object, const GameObject& place) {
  object.transform.SetPosition(place.transform.Position());
  object.transform.SetRotation(place.transform.Rotation());
}
}  // namespace

void MMEnemyHandlerScript::Awake() {
  source = gameObject().GetComponent<AudioSource>();
  // Emptied before filling, so entries already held in these reflected lists do not sit beside the
  // ones found now.
  rigid.clear();
  for (Rigidbody* body : gameObject().GetComponentsInChildren<Rigidbody>(true)) rigid.push_back(body);
  col.clear();
  for (Collider* collider : gameObject().GetComponentsInChildren<Collider>(true)) col.push_back(collider);
}

// Keeps turning toward the player on each physics step from the moment the trigger point sets
// startLookAt until OnDisable clears it.
void MMEnemyHandlerScript::FixedUpdate() {
  if (startLookAt && player) FaceTarget(player->transform.Position());
}

void MMEnemyHandlerScript::StartFiring() {
  if (auto* animator = gameObject().GetComponent<Animator>()) animator->SetBool("isFire", true);
  Invoke("IsDieEnemy", 1.5);
}

// Despite the name, the object moved is this enemy, which takes the position and rotation of
// playerRepos.
void MMEnemyHandlerScript::RePosPlayer() {
  if (enemyMuzzle && !enemyMuzzle->activeSelf()) enemyMuzzle->SetActive(true);
  if (source) source->PlayOneShot(fireSFX);
  if (isRepos && !reposPlayerOnce && playerRepos) MoveTo(gameObject(), *playerRepos);
}

void MMEnemyHandlerScript::IsDieEnemy() {
  if (MMActionManagerScript::Instance) MMActionManagerScript::Instance->StartPlayer();
  if (actionTriggerer) actionTriggerer->StopPlayerFiring();
  if (isHeadshot && SoundHandlerScript::Insatnce) SoundHandlerScript::Insatnce->TriggerHeadShotSFX();
  auto* animator = gameObject().GetComponent<Animator>();
  if (!isRagdollDie) {
    if (animator) animator->SetTrigger("isDie");
    return;
  }
  MuzzlesOff();
  if (SoundHandlerScript::Insatnce) SoundHandlerScript::Insatnce->TriggerDieSFX();
  Invoke("DisableEnemy_", 4);
  // The animator goes off before the bodies are released, because it would otherwise keep posing
  // the bones that physics now moves.
  if (animator) animator->SetEnabled(false);
  SetRagdoll(true);
}

// Picks one death clip at random; the empty check comes first because an empty list has no valid
// index.
void MMEnemyHandlerScript::TriggerDeathSFX() {
  MuzzlesOff();
  if (source && !deathSFX.empty())
    source->PlayOneShot(deathSFX[Random::Range(0, static_cast<int>(deathSFX.size()))]);
  Invoke("DisableEnemy", 2);
}

void MMEnemyHandlerScript::DisableEnemy() {
  gameObject().SetActive(false);
}

void MMEnemyHandlerScript::DisableEnemy_() {
  gameObject().SetActive(false);
}

void MMEnemyHandlerScript::OnDisable() {
  startLookAt = false;
  if (playerRepos) MoveTo(gameObject(), *playerRepos);
  for (const GameObjectRef& object : enableObjOnDisable)
    if (object) object->SetActive(true);
  // An enemy that dies by animation had neither its animator nor its bodies changed, so there is
  // nothing more to restore.
  if (!isRagdollDie) return;
  if (auto* animator = gameObject().GetComponent<Animator>()) animator->SetEnabled(true);
  SetRagdoll(false);
}

void MMEnemyHandlerScript::FaceTarget(glm::vec3 destination) {
  FaceTowards(transform(), destination, 0.1f, true);
}

void MMEnemyHandlerScript::MuzzlesOff() {
  for (const GameObjectRef& muzzle : {enemyMuzzle, playerMuzzle})
    if (muzzle) muzzle->SetActive(false);
}

// Kinematic is the inverse of simulated, while the colliders follow it directly, so both lists
// change together.
void MMEnemyHandlerScript::SetRagdoll(bool simulated) {
  for (const Ref<Rigidbody>& body : rigid)
    if (body) body->SetKinematic(!simulated);
  for (const Ref<Collider>& collider : col)
    if (collider) collider->SetEnabled(simulated);
}

}  // namespace tps
