/*
 * Keeps at most one randomly picked ambience object active, and queues its own next change by name
 * through Invoke.
 */
#include "audio/EnvAmbienceHandler.h"

#include "platform/device/Random.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(EnvAmbienceHandler, Behaviour) {
  type.Field("ambieneces", &EnvAmbienceHandler::ambieneces);
  type.Operation("ChangeAmbience", &EnvAmbienceHandler::ChangeAmbience);
}

void EnvAmbienceHandler::OnEnable() { Invoke("ChangeAmbience", Random::Range(10, 20)); }

void EnvAmbienceHandler::ChangeAmbience() {
  for (GameObjectRef& ambience : ambieneces)
    if (ambience) ambience->SetActive(false);
  if (!ambieneces.empty()) {
    // An empty slot can be picked too, which leaves no ambience active until the next change.
    GameObjectRef& picked = ambieneces[Random::Range(0, static_cast<int>(ambieneces.size()))];
    if (picked) picked->SetActive(true);
  }
  Invoke("ChangeAmbience", Random::Range(20, 50));
}

}  // namespace tps
