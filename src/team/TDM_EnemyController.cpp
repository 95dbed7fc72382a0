/*
 * Ties an opposing bot to its match: creating the bot installs the team rules, and destroying it
 * asks the match controller for a new one in the same roster place.
 */
#include "team/TDM_EnemyController.h"

#include "core/links/MatchControllerLink.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "team/TeamMatchRules.h"

namespace tps {

TPS_REFLECT(TDM_EnemyController, Behaviour) {
  type.Field("companionID", &TDM_EnemyController::companionID);
}

// Each bot created calls this again, so Install has to bear repeated calls.
void TDM_EnemyController::Awake() {
  TeamMatchRules::Install();
}

void TDM_EnemyController::OnDestroy() {
  // Outside a match, or while the scene goes, nothing comes back.
  const Scene* scene = gameObject().scene();
  if (scene && scene->isUnloading()) return;
  if (MatchControllerLink* match = FindObjectImplementing<MatchControllerLink>())
    match->SpawnTeamBCompanion(companionID);
}

}  // namespace tps
