#pragma once
#include "core/links/MissionTutorialLink.h"
#include "platform/core/Behaviour.h"

namespace tps {

/// Stands in for the mission tutorial in store tests: counts the completions the shop reports.
class StoreTestTutorial : public Behaviour, public MissionTutorialLink {
  TPS_TYPE(StoreTestTutorial)
 public:
  int completions = 0;

  void TriggerMissionTutorialComplete() override { ++completions; }
};

}  // namespace tps
