#pragma once
#include "platform/core/Behaviour.h"

namespace tps {

/// Something a scenario can tap: counts its presses.
class ScenarioTestButton : public Behaviour {
  TPS_TYPE(ScenarioTestButton)
 public:
  bool interactable = true;
  int presses = 0;

  void Press() { ++presses; }
};

}  // namespace tps
