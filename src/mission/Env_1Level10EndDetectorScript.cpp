/*
 * Runs the level's closing scene once. A collider entering the trigger, or a direct call, goes
 * through PlayerEntered, which accepts only an object tagged "Player", switches off the player's
 * control objects and the effect, starts the talk animation and toggles the scene's object lists.
 * TriggerMissionCompleteScreen is a separate, later step that requests the end screen.
 */
#include "mission/Env_1Level10EndDetectorScript.h"

#include "core/links/ScreenRequests.h"
#include "mission/GameManagerScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(Env_1Level10EndDetectorScript, Behaviour) {
  using E = Env_1Level10EndDetectorScript;
  type.Field("isOnce", &E::isOnce)
      .Field("policeChiefAnimator", &E::policeChiefAnimator)
      .Field("effect", &E::effect)
      .Field("cutSceneData", &E::cutSceneData)
      .Field("objToEnable", &E::objToEnable)
      .Field("objToDisable", &E::objToDisable);
  type.Operation("PlayerEntered", &E::PlayerEntered)
      .Operation("TriggerMissionCompleteScreen", &E::TriggerMissionCompleteScreen);
}

void Env_1Level10EndDetectorScript::OnTriggerEnter(Collider& other) {
  PlayerEntered(&other.gameObject());
}

void Env_1Level10EndDetectorScript::PlayerEntered(GameObject* entering) {
  // Leaving here once isOnce is set keeps the scene from restarting when the player walks out and
  // back in.
  if (!entering || !entering->CompareTag("Player") || isOnce) return;
  if (GameManagerScript::Instance) GameManagerScript::Instance->ToSetFpsController(false);
  if (effect) effect->SetActive(false);
  if (policeChiefAnimator) policeChiefAnimator->SetTrigger("isTalk");
  for (const GameObjectRef& object : cutSceneData)
    if (object) object->SetActive(true);
  for (const GameObjectRef& object : objToEnable)
    if (object) object->SetActive(true);
  // Switching off comes last, so an object listed in both objToEnable and objToDisable ends up
  // inactive.
  for (const GameObjectRef& object : objToDisable)
    if (object) object->SetActive(false);
  isOnce = true;
}

void Env_1Level10EndDetectorScript::TriggerMissionCompleteScreen() {
  ScreenRequests::Trigger(MissionScreen::MissionComplete, 2.f);
}

}  // namespace tps
