/*
 * Keeps the latest combat-text request in reflected fields and counts all requests in shown. Each
 * call overwrites the details of the one before.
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
      .Field("lastParent", &S::lastParent)
      .Operation("ShowCombatText", &S::ShowCombatText);
}

void CombatTextOverlayStandIn::ShowCombatText(GameObject* target, CombatTextType type, int combatNumber) {
  ++shown;
  lastType = static_cast<int>(type);
  lastNumber = combatNumber;
  lastTarget = target;
  // Cleared so a plain request after a parented one does not keep the old parent.
  lastParent = nullptr;
}

void CombatTextOverlayStandIn::ShowCombatTextUnder(GameObject* target, CombatTextType type, int combatNumber,
                                                   GameObject* parent) {
  // Must run before the parent is stored, because it resets lastParent.
  ShowCombatText(target, type, combatNumber);
  lastParent = parent;
}

}  // namespace tps
