#include "mission/LevelProgress.h"

#include <algorithm>

#include "core/SaveKeys.h"
#include "platform/device/Log.h"
#include "platform/store/Prefs.h"

namespace tps {

namespace {
constexpr int kSharedEnvironments = 4;
}

int LevelProgress::PlayableLevels(int env) {
  int stored = Prefs().GetInt(keys::EnvLevels(env + 1));
  // Environments 5 to 7 have no first-run value; their first level is playable all the same.
  return env >= kSharedEnvironments ? std::max(stored, 1) : stored;
}

bool LevelProgress::BookWin(int env, int level) {
  if (env < 0 || env >= keys::kEnvironments) return false;
  if (env == 1) Log::Info("in");
  if (PlayableLevels(env) != level + 1) return false;
  if (env < kSharedEnvironments) {
    for (int e = 1; e <= kSharedEnvironments; ++e)
      Prefs().SetInt(keys::EnvLevels(e), Prefs().GetInt(keys::EnvLevels(e)) + 1);
  } else {
    Prefs().SetInt(keys::EnvLevels(env + 1), level + 2);
  }
  if (env == 1) Log::Info("UPDATED");
  return true;
}

void LevelProgress::UnlockEnvironments() {
  // Each test stands on its own: the shared counters move together, so a chain would stop at the first.
  if (Prefs().GetInt(keys::EnvLevels(2)) >= kUnlockAt) Prefs().SetInt(keys::EnvUnlocked(4), 1);
  if (Prefs().GetInt(keys::EnvLevels(3)) >= kUnlockAt) Prefs().SetInt(keys::EnvUnlocked(5), 1);
  if (Prefs().GetInt(keys::EnvLevels(4)) >= kUnlockAt) {
    Prefs().SetInt(keys::EnvUnlocked(6), 1);
    Prefs().SetInt(keys::EnvUnlocked(7), 1);
  }
}

}  // namespace tps
