#pragma once
#include <vector>

#include "team/PlayerRankInfo.h"

namespace tps {

/// The rank boards' side of the device's leaderboard store: one board, "ranks", holding the entries of
/// the rank screen's scene list (first fill only) and the player's own entry, written from the saved
/// "PlayerName", "SelectedFlagID", "PlayerKills" and "PlayerHeadshots" each time it is fed.
class RankLeaderboard {
 public:
  static constexpr const char* kBoard = "ranks";
  static constexpr const char* kPlayerKey = "player";

  /// True once the leaderboard has been fed.
  static bool IsFilled();
  /// Adds `sceneEntries` when the board is empty, then writes the player's entry as saved now.
  static void Feed(const std::vector<PlayerRankInfo>& sceneEntries);
  /// The board's entries, in the order they were first added (the player's last).
  static std::vector<PlayerRankInfo> Entries();
  /// The player as the saved settings have them now (id 0).
  static PlayerRankInfo PlayerEntry();
};

}  // namespace tps
