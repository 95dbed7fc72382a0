/*
 * Keeps a kill tally and hands out enemy references by index, with its state reflected for
 * scripts.
 */
#include "GameManagerScriptStandIn.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(GameManagerScriptStandIn, Behaviour) {
  using S = GameManagerScriptStandIn;
  type.Field("totalKilledEnemies", &S::totalKilledEnemies)
      .Field("counterUpdates", &S::counterUpdates)
      .Field("Enemies", &S::Enemies)
      .Operation("SetEnemyCounter", &S::SetEnemyCounter)
      .Operation("GetEnemyWithID", &S::GetEnemyWithID);
}

void GameManagerScriptStandIn::CountEnemyKill() {
  totalKilledEnemies += 1;
  // A kill raises both counters, while a direct SetEnemyCounter call raises only counterUpdates.
  SetEnemyCounter();
}

GameObjectRef GameManagerScriptStandIn::GetEnemyWithID(int enemiyID) const {
  // With three entries, 0 to 2 are valid; -1 or 3 gives an empty reference.
  if (enemiyID < 0 || enemiyID >= static_cast<int>(Enemies.size())) return {};
  return Enemies[enemiyID];
}

}  // namespace tps
