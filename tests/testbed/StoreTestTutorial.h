#pragma once
#include "core/links/MissionTutorial.h"
#include "platform/core/Behaviour.h"

namespace tps {

/// Stands in for the mission tutorial in store tests: counts the completions the shop reports.
class StoreTestTutorial : public Behaviour, public MissionTutorial {
  TPS_TYPE(StoreTestTutorial)
 public:
  int completions = 0;

  void TriggerMissionTutorialComplete() override { ++completions; }
  bool IsTutorialRunning() const override { return isActiveAndEnabled(); }
};

}  // namespace tps
