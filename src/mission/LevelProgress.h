#pragma once

namespace tps {

/// The saved solo progress a win moves: "Env_1" ... "Env_4" move together, "Env_5" ... "Env_7" each on
/// its own; and the environments unlocked by that progress.
class LevelProgress {
 public:
  static constexpr int kLevelsPerEnvironment = 42;
  static constexpr int kUnlockAt = 15;

  /// A win of level `level` (0-based) of environment `env` (0-based): when it was the newest playable
  /// level, the counter(s) move by 1. True when they moved.
  static bool BookWin(int env, int level);
  /// The playable-level count of environment `env` (0-based) as the progress rule reads it.
  static int PlayableLevels(int env);
  /// "isEnv_4" at "Env_2" >= 15, "isEnv_5" at "Env_3" >= 15, "isEnv_6" and "isEnv_7" at "Env_4" >= 15.
  static void UnlockEnvironments();
};

}  // namespace tps
