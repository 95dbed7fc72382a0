/*
 * Records the last level id passed in and how often the call came, so a test can tell one call
 * from several.
 */
#include "LevelPlacemenetManagerStandIn.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(LevelPlacemenetManagerStandIn, Behaviour) {
  using S = LevelPlacemenetManagerStandIn;
  type.Field("killBasedLevel", &S::killBasedLevel)
      .Field("killBasedCalls", &S::killBasedCalls)
      .Operation("SetKIllBAseInLevel", &S::SetKIllBAseInLevel);
}

void LevelPlacemenetManagerStandIn::SetKIllBAseInLevel(int levelID) {
  ++killBasedCalls;
  killBasedLevel = levelID;
}

}  // namespace tps
