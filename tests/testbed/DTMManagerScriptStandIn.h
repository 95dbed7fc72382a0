#pragma once
// Answers for the team match controller in test scenes: which opposing bots it was asked to respawn.
#include <vector>

#include "platform/core/Behaviour.h"

namespace tps {

class DTMManagerScriptStandIn : public Behaviour {
  TPS_TYPE(DTMManagerScriptStandIn)
 public:
  std::vector<int> respawned;

  void SpawnTeamBCompanion(int companionID) { respawned.push_back(companionID); }
};

}  // namespace tps
