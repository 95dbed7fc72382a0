/*
 * Keeps a fixed table of four skill rows and finds one by level, by number or by name; callers get
 * a reference into the table, so nothing is copied.
 */
#include "kit/AIPlayerSkill.h"

#include <array>

#include "platform/scene/SceneNames.h"

namespace tps {
namespace {

// Rows stand in the order of AIPlayerSkillLevel: Of and Parse turn a level into an index and back,
// so a moved row changes its meaning.
const std::array<AIPlayerSkill, AIPlayerSkill::kLevels> kTable{{
    {"standstill", false, false, 0.f, 0.f, 0.f, false, 0.f, {}},
    {"novice", true, true, 0.7f, 6.f, 240.f, false, 10.f, {0.2f, 2.5f, 2.f, 0.f, false, 6.f}},
    {"good", true, true, 0.2f, 1.f, 720.f, true, 3.f, {0.7f, 1.2f, 2.2f, 0.4f, true, 4.f, 3.f}},
    {"hard", true, true, 0.12f, 0.6f, 900.f, true, 2.f, {0.95f, 0.9f, 2.4f, 0.5f, true, 3.f, 2.f}, true},
}};

}  // namespace

const AIPlayerSkill& AIPlayerSkill::Of(AIPlayerSkillLevel level) {
  return Of(static_cast<int>(level));
}

const AIPlayerSkill& AIPlayerSkill::Of(int level) {
  if (level < 0 || level >= kLevels) level = static_cast<int>(AIPlayerSkillLevel::Good);
  return kTable[static_cast<size_t>(level)];
}

std::optional<AIPlayerSkillLevel> AIPlayerSkill::Parse(std::string_view name) {
  for (size_t i = 0; i < kTable.size(); ++i)
    if (SameIgnoringCase(name, kTable[i].name)) return static_cast<AIPlayerSkillLevel>(i);
  return std::nullopt;
}

}  // namespace tps
