/*
 * The list keeps every request in call order, repeats included, and scripts reach it by name.
 */
#include "DTMManagerScriptStandIn.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(DTMManagerScriptStandIn, Behaviour) {
  type.Field("respawned", &DTMManagerScriptStandIn::respawned)
      .Operation("SpawnTeamBCompanion", &DTMManagerScriptStandIn::SpawnTeamBCompanion);
}

}  // namespace tps
