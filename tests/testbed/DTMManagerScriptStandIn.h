#pragma once
// Answers for the team match controller in test scenes: which opposing bots it was asked to respawn.
#include <vector>

#include "core/links/MatchControllerLink.h"
#include "platform/core/Behaviour.h"

namespace tps {

class DTMManagerScriptStandIn : public Behaviour, public MatchControllerLink {
  TPS_TYPE(DTMManagerScriptStandIn)
 public:
  std::vector<int> respawned;

  void SpawnTeamBCompanion(int companionID) override { respawned.push_back(companionID); }
};

}  // namespace tps
