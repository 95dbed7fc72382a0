#pragma once
// Answers for the level placement manager in test scenes: which level was made kill-based.
#include "platform/core/Behaviour.h"

namespace tps {

class LevelPlacemenetManagerStandIn : public Behaviour {
  TPS_TYPE(LevelPlacemenetManagerStandIn)
 public:
  int killBasedLevel = -1;
  int killBasedCalls = 0;

  void SetKIllBAseInLevel(int levelID);
};

}  // namespace tps
