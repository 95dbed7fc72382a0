#pragma once
// The pose files each add their kinds to the table ProceduralPoses serves.
#include <vector>

#include "platform/animation/ProceduralPoses.h"

namespace tps {

void AddLocomotionPoses(std::vector<PoseKind>& kinds);
void AddCombatPoses(std::vector<PoseKind>& kinds);
void AddGesturePoses(std::vector<PoseKind>& kinds);
void AddDancePoses(std::vector<PoseKind>& kinds);

}  // namespace tps
