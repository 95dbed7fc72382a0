/*
 * When its object is destroyed, asks the match controller, if one is found, to spawn a team B
 * companion with the same companionID.
 */
#include "mission/TDM_EnemyController.h"

#include "core/links/MatchControllerLink.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(TDM_EnemyController, Behaviour) {
  type.Field("companionID", &TDM_EnemyController::companionID);
}

void TDM_EnemyController::OnDestroy() {
  if (MatchControllerLink* match = FindObjectImplementing<MatchControllerLink>())
    match->SpawnTeamBCompanion(companionID);
}

}  // namespace tps
