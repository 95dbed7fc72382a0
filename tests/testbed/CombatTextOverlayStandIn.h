#pragma once
// Answers for the floating combat-text overlay in test scenes: what it was asked to show, and where.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

class CombatTextOverlayStandIn : public Behaviour {
  TPS_TYPE(CombatTextOverlayStandIn)
 public:
  int shown = 0;
  int lastType = 0;
  int lastNumber = 0;
  GameObjectRef lastTarget;

  void ShowCombatText(GameObject* target, int type, int combatNumber);
};

}  // namespace tps
