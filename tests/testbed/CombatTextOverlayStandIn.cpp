/*
 * Counts the requests and keeps the arguments of the latest one only, so a test that cares about
 * an earlier request must read the fields before the next arrives.
 */
#include "CombatTextOverlayStandIn.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(CombatTextOverlayStandIn, Behaviour) {
  using S = CombatTextOverlayStandIn;
  type.Field("shown", &S::shown)
      .Field("lastType", &S::lastType)
      .Field("lastNumber", &S::lastNumber)
      .Field("lastTarget", &S::lastTarget)
      .Operation("ShowCombatText", &S::ShowCombatText);
}

void CombatTextOverlayStandIn::ShowCombatText(GameObject* target, int type, int combatNumber) {
  ++shown;
  lastType = type;
  lastNumber = combatNumber;
  lastTarget = target;
}

}  // namespace tps
