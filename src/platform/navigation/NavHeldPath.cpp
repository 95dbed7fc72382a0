/*
 * Moves an agent's path out of its DetourCrowd slot and back in without a new path search. Hold
 * copies the corridor and target and then clears the slot's target; Resume writes back the part
 * still ahead. A held path can be resumed once.
 */
#include "platform/navigation/NavHeldPath.h"

#include <algorithm>
#include <type_traits>

#include <DetourCrowd.h>

namespace tps {

// path_ is copied from and handed back to Detour as an array of its references, so the two types
// must match exactly.
static_assert(std::is_same_v<NavPolyRef, dtPolyRef>, "Detour was built with another polygon reference size");

void NavHeldPath::Hold(dtCrowd& crowd, int slot) {
  dtCrowdAgent* agent = crowd.getEditableAgent(slot);
  const dtPathCorridor& corridor = agent->corridor;
  path_.assign(corridor.getPath(), corridor.getPath() + corridor.getPathCount());
  const float* end = corridor.getTarget();
  pathEnd_ = {end[0], end[1], end[2]};
  target_ = {agent->targetPos[0], agent->targetPos[1], agent->targetPos[2]};
  targetRef_ = agent->targetRef;
  partial_ = agent->partial;
  held_ = !path_.empty();
  // Must come after the copies, because the reset wipes the agent's target fields. An empty path
  // leaves the slot untouched.
  if (held_) crowd.resetMoveTarget(slot);
}

bool NavHeldPath::Resume(dtCrowd& crowd, int slot) {
  if (!held_) return false;
  held_ = false;
  dtCrowdAgent* agent = crowd.getEditableAgent(slot);
  // Without a target the crowd cut the corridor down to the polygon the agent stands on.
  auto from = std::find(path_.begin(), path_.end(), agent->corridor.getFirstPoly());
  if (from == path_.end()) return false;
  // Drops the polygons already passed: with path A, B, C, D and the agent on C, the corridor
  // becomes C, D.
  agent->corridor.setCorridor(&pathEnd_.x, &*from, static_cast<int>(path_.end() - from));
  agent->targetRef = targetRef_;
  for (int i = 0; i < 3; ++i) agent->targetPos[i] = target_[i];
  agent->targetPathqRef = DT_PATHQ_INVALID;
  agent->targetReplan = false;
  agent->partial = partial_;
  // Marking the target valid directly keeps the crowd from queuing a path request for it.
  agent->targetState = DT_CROWDAGENT_TARGET_VALID;
  return true;
}

}  // namespace tps
