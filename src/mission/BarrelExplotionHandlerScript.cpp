/*
 * Takes a fixed amount off a barrel's health per damage call and spawns the explosion once, when
 * the count runs out.
 */
#include "mission/BarrelExplotionHandlerScript.h"

#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(BarrelExplotionHandlerScript, Behaviour) {
  using S = BarrelExplotionHandlerScript;
  type.Field("health", &S::health)
      .Field("explosion", &S::explosion)
      .Property("hasExploded", &S::hasExploded)
      .Operation("DoDamageExplodeBarrel", &S::DoDamageExplodeBarrel);
}

void BarrelExplotionHandlerScript::DoDamageExplodeBarrel() {
  health -= kDamagePerCall;
  Log::Info("Applying Barrel Damage!");
  // From the default 50, calls leave 30, 10 and -10, so the third explodes. The flag is set before
  // spawning, so damage arriving during the spawn stops here.
  if (health > 0 || exploded_) return;
  exploded_ = true;
  if (GameObject* blast = explosion.Get()) {
    Instantiate(*blast, gameObject().transform.Position(), glm::quat(1.f, 0.f, 0.f, 0.f));
  } else {
    Log::Warning(Describe() + ": no explosion template to spawn (set its explosion field)");
  }
}

}  // namespace tps
