#pragma once
// Answers for the level placement manager in test scenes: which level was made kill-based.
#include "core/links/LevelPlacementLink.h"
#include "platform/core/Behaviour.h"

namespace tps {

class LevelPlacemenetManagerStandIn : public Behaviour, public LevelPlacementLink {
  TPS_TYPE(LevelPlacemenetManagerStandIn)
 public:
  int killBasedLevel = -1;
  int killBasedCalls = 0;

  void SetKIllBAseInLevel(int levelID) override;
};

}  // namespace tps
