/*
 * Gives enemies a death rule that does the mission's kill bookkeeping and then removes the body.
 * Awake registers it with Health, and it works on the dying character it is passed, not on the
 * instance that registered it.
 */
#include "TPS_EnemyHandlerScriptStandIn.h"

#include "core/SaveKeys.h"
#include "kit/Health.h"
#include "mission/GameManagerScript.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/Prefs.h"

namespace tps {

TPS_REFLECT(TPS_EnemyHandlerScriptStandIn, Behaviour) {
  type.Field("health", &TPS_EnemyHandlerScriptStandIn::health)
      .Field("kind", &TPS_EnemyHandlerScriptStandIn::kind);
}

void TPS_EnemyHandlerScriptStandIn::Awake() {
  Health::AddDeathRule("test.enemyDeath", [](Health&, GameObject& character) {
    // The rule can be run for characters that aren't enemies, so those are left alone.
    if (!character.GetComponent<TPS_EnemyHandlerScriptStandIn>()) return;
    if (GameManagerScript* controller = GameManagerScript::Instance.Get()) {
      controller->totalKilledEnemies += 1;
      controller->SetEnemyCounter();
    }
    // Saved even when no game manager exists.
    Prefs().SetInt(keys::kPlayerKills, Prefs().GetInt(keys::kPlayerKills) + 1);
    // Renamed, so scripts reach the living enemies by their name while the body waits to go.
    character.name = "Body";
    Destroy(&character, 5);
  });
}

}  // namespace tps
