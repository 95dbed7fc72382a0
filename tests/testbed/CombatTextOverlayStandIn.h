#pragma once
// Answers for the floating combat-text overlay in test scenes: what it was asked to show, and where.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CombatTextDisplay.h"

namespace tps {

class CombatTextOverlayStandIn : public Behaviour, public CombatTextDisplay {
  TPS_TYPE(CombatTextOverlayStandIn)
 public:
  int shown = 0;
  int lastType = 0;
  int lastNumber = 0;
  GameObjectRef lastTarget;
  GameObjectRef lastParent;

  void ShowCombatText(GameObject* target, CombatTextType type, int combatNumber) override;
  void ShowCombatTextUnder(GameObject* target, CombatTextType type, int combatNumber,
                           GameObject* parent) override;
};

}  // namespace tps
