/*
 * Finds one Health, from the assigned field or from this object and its parents, and writes its
 * current value: refillValue to bring the player back, zero to end the life. Each operation stops
 * with a logged error when no Health is found.
 */
#include "kit/PlayerHealth.h"

#include "platform/core/GameObject.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(PlayerHealth, Behaviour) {
  type.Field("health", &PlayerHealth::health);
  type.Field("refillValue", &PlayerHealth::refillValue);
  type.Field("missionFailed", &PlayerHealth::missionFailed);
  type.Operation("RefillPlayerHealth", &PlayerHealth::RefillPlayerHealth);
  type.Operation("DeadPlayerOnFall", &PlayerHealth::DeadPlayerOnFall);
}

// A found Health is stored in the field, so later calls skip the search until the reference yields
// null again.
Health* PlayerHealth::Target() {
  if (Health* h = health.Get()) return h;
  health = gameObject().GetComponentInParent<Health>();
  return health.Get();
}

void PlayerHealth::RefillPlayerHealth() {
  Health* h = Target();
  if (!h) {
    Log::Error("kit: " + Describe() + " has no Health to refill (set its health field or add a Health)");
    return;
  }
  h->SetCurrentHealth(refillValue);
  Log::Info("Respawned Player");
}

void PlayerHealth::DeadPlayerOnFall() {
  Health* h = Target();
  if (!h) {
    Log::Error("kit: " + Describe() + " has no Health to end (set its health field or add a Health)");
    return;
  }
  h->SetCurrentHealth(0);
}

}  // namespace tps
