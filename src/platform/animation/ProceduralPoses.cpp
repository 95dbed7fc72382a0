/*
 * Collects the pose kinds from the four Add functions into one table on first use, then serves
 * lookups by id from it. The table is const once built, so a pointer from Find stays valid while
 * the program runs.
 */
#include "platform/animation/ProceduralPoses.h"

#include "platform/animation/PoseKinds.h"

namespace tps {
namespace {

const std::vector<PoseKind>& Kinds() {
  static const std::vector<PoseKind> kinds = [] {
    std::vector<PoseKind> all;
    AddLocomotionPoses(all);
    AddCombatPoses(all);
    AddGesturePoses(all);
    AddDancePoses(all);
    return all;
  }();
  return kinds;
}

}  // namespace

int PoseKind::ParameterIndex(std::string_view parameterName) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameterName == parameters[i].name) return static_cast<int>(i);
  return -1;
}

const PoseKind* ProceduralPoses::Find(std::string_view id) {
  // Should two kinds share a name, the one added first is found.
  for (const PoseKind& kind : Kinds())
    if (id == kind.name) return &kind;
  return nullptr;
}

std::vector<std::string> ProceduralPoses::Ids() {
  std::vector<std::string> ids;
  for (const PoseKind& kind : Kinds()) ids.emplace_back(kind.name);
  return ids;
}

}  // namespace tps
