/*
 * Directs the attract scene's walker between stops. Stopping halts the agent and takes over its
 * turning, so that each physics step faces the weapon handler toward the current look-at point.
 * Starting moves on to the next point, lets the agent walk at once and gives turning back to it
 * after a delay. After a full loop of stops the scene's objects are shown again and the point
 * index returns to 0.
 */
#include "menu/MMActionManagerScript.h"

#include "menu/Headbobber.h"
#include "menu/MMPlayerWeaponHandler.h"
#include "menu/MenuLists.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/reflect/Reflect.h"

namespace tps {

Ref<MMActionManagerScript> MMActionManagerScript::Instance;

TPS_REFLECT(MMActionManagerScript, Behaviour) {
  using M = MMActionManagerScript;
  type.Field("weaponsMuzzles", &M::weaponsMuzzles)
      .Field("headBob", &M::headBob)
      .Field("agent", &M::agent)
      .Field("playerLookAtPoint", &M::playerLookAtPoint)
      .Field("rotatePointID", &M::rotatePointID)
      .Field("doRotate", &M::doRotate)
      .Field("mmPlayerWeapon", &M::mmPlayerWeapon)
      .Field("allObj", &M::allObj);
  type.Operation("StopPlayer", &M::StopPlayer)
      .Operation("StartPlayer", &M::StartPlayer)
      .Operation("SetPlayerStart", &M::SetPlayerStart)
      .Operation("activeAllObj", &M::activeAllObj)
      .Operation("DisablingMuzzle", &M::DisablingMuzzle);
}

void MMActionManagerScript::Awake() {
  Instance = this;
  mmPlayerWeapon = FindObjectOfType<MMPlayerWeaponHandler>(true);
}

void MMActionManagerScript::FixedUpdate() {
  // Turning here waits until the agent has given up its own rotation; otherwise both would steer
  // the same walk.
  if (!agent || agent->updateRotation || !doRotate || !mmPlayerWeapon) return;
  if (GameObject* point = At(playerLookAtPoint, rotatePointID))
    mmPlayerWeapon->FaceTarget(point->transform.Position());
}

void MMActionManagerScript::StopPlayer() {
  doRotate = true;
  Log::Info("Stop Player");
  if (headBob) headBob->SetEnabled(false);
  if (!agent) return;
  agent->SetIsStopped(true);
  agent->updateRotation = false;
  agent->updateUpAxis = false;
}

void MMActionManagerScript::StartPlayer() {
  doRotate = false;
  // Advanced on leaving, so the first stop faces point 0 and the second point 1.
  ++rotatePointID;
  Log::Info("Start Player");
  if (agent) agent->SetIsStopped(false);
  if (headBob) headBob->SetEnabled(true);
  DisablingMuzzle();
  // For this 0.8 neither side turns the walker: `doRotate` is already false and the agent's
  // rotation is still off.
  Invoke("SetPlayerStart", 0.8);
  if (rotatePointID >= kStopsPerLoop) Invoke("activeAllObj", 2.5);
}

void MMActionManagerScript::SetPlayerStart() {
  // Hidden a second time, which catches a muzzle that was switched on during the delay.
  DisablingMuzzle();
  if (!agent) return;
  agent->updateRotation = true;
  agent->updateUpAxis = true;
}

void MMActionManagerScript::activeAllObj() {
  if (allObj.empty()) return;
  for (const GameObjectRef& object : allObj)
    if (object) object->SetActive(true);
  // Reset together with showing the objects, so the next loop starts again at the first look-at
  // point.
  rotatePointID = 0;
}

void MMActionManagerScript::DisablingMuzzle() {
  for (const GameObjectRef& muzzle : weaponsMuzzles)
    if (muzzle) muzzle->SetActive(false);
}

}  // namespace tps
