#pragma once
#include "platform/core/Behaviour.h"

namespace tps {

/// Fades and locks a part of the UI: its alpha multiplies the colours of every object below it, and
/// switching off `interactable` or `blocksRaycasts` applies to all of them (a touch then passes through
/// to what lies beneath). Groups multiply down the hierarchy unless `ignoreParentGroups`. A disabled
/// group has no effect.
class CanvasGroup : public Behaviour {
  TPS_TYPE(CanvasGroup)
 public:
  float alpha = 1.f;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  /// What the groups above an object allow, from the object up to its canvas.
  struct Effect {
    float alpha = 1.f;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  /// The combined effect of the enabled groups on `object` and above it.
  static Effect Above(const GameObject& object);
};

}  // namespace tps
