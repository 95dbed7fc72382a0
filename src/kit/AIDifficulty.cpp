#include "kit/AIDifficulty.h"

#include <array>

#include "platform/scene/SceneNames.h"

namespace tps {
namespace {

// Easy bots wait long, spray and seldom take cover; hard ones answer fast, hold their aim on a chest at
// 20 m, fight from cover with short looks out, fall back when hurt, go round a foe that hides and (when
// they carry grenades) lob one at it sooner.
const std::array<AIDifficulty, AIDifficulty::kLevels> kTable{{
    {"easy", 0.9f, 7.f, 200.f, 0.4f, 0.9f, false, {0.15f, 2.5f, 2.2f, 0.f, false, 6.f}},
    {"normal", 0.5f, 4.f, 360.f, 0.6f, 0.5f, true, {0.4f, 2.f, 1.6f, 0.35f, true, 4.f, 4.f}},
    {"hard", 0.25f, 2.f, 540.f, 0.9f, 0.3f, true, {0.9f, 1.2f, 1.6f, 0.45f, true, 2.5f, 2.5f}},
}};

}  // namespace

const AIDifficulty& AIDifficulty::Of(AIDifficultyLevel level) {
  return Of(static_cast<int>(level));
}

const AIDifficulty& AIDifficulty::Of(int level) {
  if (level < 0 || level >= kLevels) level = static_cast<int>(kDefault);
  return kTable[static_cast<size_t>(level)];
}

std::optional<AIDifficultyLevel> AIDifficulty::Parse(std::string_view name) {
  for (size_t i = 0; i < kTable.size(); ++i)
    if (SameIgnoringCase(name, kTable[i].name)) return static_cast<AIDifficultyLevel>(i);
  return std::nullopt;
}

}  // namespace tps
