/*
 * Asks the team match controller for a replacement when the bot is destroyed, passing companionID
 * to say which one.
 */
#include "mission/TDM_EnemyController.h"

#include "mission/MissionLink.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(TDM_EnemyController, Behaviour) {
  type.Field("companionID", &TDM_EnemyController::companionID);
}

void TDM_EnemyController::OnDestroy() {
  MissionLink::Call(MissionLink::Find(MissionLink::kTeamMatch), "SpawnTeamBCompanion", {companionID});
}

}  // namespace tps
