/*
 * Logs the other object's name as a collision begins; if that object is already gone, nothing is
 * logged.
 */
#include "utilities/ShootingBillBoardScript.h"

#include "platform/device/Log.h"
#include "platform/physics/Collision.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(ShootingBillBoardScript, Behaviour) {}

void ShootingBillBoardScript::OnCollisionEnter(const Collision& collision) {
  if (GameObject* other = collision.gameObject.Get()) Log::Info(other->name);
}

}  // namespace tps
