#pragma once
#include <array>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/CombatTextAnchor.h"
#include "platform/ui/CombatTextDisplay.h"

namespace tps {

/// The floating combat-text overlay: short numbers that pop up over a target, follow it on the screen,
/// rise and fade, styled by their type (a critical hit larger, a heal green with a plus, a miss grey).
/// Put it on an object with its own canvas; the text anchors are pooled per type under it and used
/// again once their number is done. It knows nothing of who asks: callers find it as a
/// `CombatTextDisplay`. Headless it keeps every anchor's state; only the window draws them.
class CombatTextOverlay : public Behaviour, public CombatTextDisplay {
  TPS_TYPE(CombatTextOverlay)
 public:
  /// Anchors each type may have at once; past that the oldest one is taken over.
  int poolLimit = 16;

  void ShowCombatText(GameObject* target, CombatTextType type, int number) override;
  void ShowCombatTextUnder(GameObject* target, CombatTextType type, int number, GameObject* parent) override;

  /// The look of a type (Unset for an unknown one).
  static const CombatTextStyle& StyleOf(CombatTextType type);
  /// The anchors of a type made so far, showing or not.
  const std::vector<Ref<CombatTextAnchor>>& Pool(CombatTextType type) const;
  /// How many numbers are on screen now (the read-only property "showing").
  int ShowingCount() const;

  // The scene's and console's ways in, with the type as its number.
  void Show(GameObject* target, int type, int number);
  void ShowCombatTextByName(GameObject* target, int type, int combatNumber, GameObject* parent);

 private:
  /// A free anchor of the type under this overlay's canvas, made when the pool has none.
  CombatTextAnchor& TakeAnchor(CombatTextType type);

  std::array<std::vector<Ref<CombatTextAnchor>>, 5> pools_;
  int made_ = 0;
};

}  // namespace tps
