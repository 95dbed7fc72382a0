/*
 * Moves rank entries between the saved settings, the scene's list and the shared leaderboard
 * store. Feed writes to the store and Entries reads it back as PlayerRankInfo, with both scores
 * held in a map under fixed names.
 */
#include "team/RankLeaderboard.h"

#include "core/SaveKeys.h"
#include "platform/store/LeaderboardStore.h"
#include "platform/store/Prefs.h"

namespace tps {
namespace {

constexpr const char* kKills = "kills";
constexpr const char* kHeadshots = "headshots";

// The entry's own id is dropped here; Entries numbers the list afresh.
LeaderboardEntry ToEntry(const PlayerRankInfo& info, std::string key) {
  return {std::move(key),
          info.playerName,
          info.playerFlagID,
          {{kKills, info.playerKills}, {kHeadshots, info.playerHeadshots}}};
}

// A stat the entry does not hold counts as 0.
int Score(const LeaderboardEntry& entry, const char* stat) {
  auto it = entry.scores.find(stat);
  return it == entry.scores.end() ? 0 : it->second;
}

}  // namespace

bool RankLeaderboard::IsFilled() {
  return LeaderboardStore::Shared().Count(kBoard) > 0;
}

PlayerRankInfo RankLeaderboard::PlayerEntry() {
  SettingsStore& prefs = Prefs();
  return {0, prefs.GetString(keys::kPlayerName), prefs.GetInt(keys::kSelectedFlagID),
          prefs.GetInt(keys::kPlayerKills), prefs.GetInt(keys::kPlayerHeadshots)};
}

void RankLeaderboard::Feed(const std::vector<PlayerRankInfo>& sceneEntries) {
  LeaderboardStore& store = LeaderboardStore::Shared();
  std::vector<LeaderboardEntry> entries;
  if (store.Count(kBoard) == 0) {
    // Keyed by position in the scene's list, so equal ids or names stay separate entries.
    for (size_t i = 0; i < sceneEntries.size(); ++i)
      entries.push_back(ToEntry(sceneEntries[i], "scene/" + std::to_string(i)));
  }
  // Written on every feed under the same key, whether or not the scene's entries were added, so
  // the store receives the current name, flag and scores.
  entries.push_back(ToEntry(PlayerEntry(), kPlayerKey));
  store.Put(kBoard, entries);
}

std::vector<PlayerRankInfo> RankLeaderboard::Entries() {
  std::vector<PlayerRankInfo> list;
  // Numbers run from 1 over the other entries and skip the player: two scene entries and the
  // player get 1, 2 and 0.
  int id = 0;
  for (const LeaderboardEntry& entry : LeaderboardStore::Shared().Entries(kBoard))
    list.emplace_back(entry.key == kPlayerKey ? 0 : ++id, entry.name, entry.badge, Score(entry, kKills),
                      Score(entry, kHeadshots));
  return list;
}

}  // namespace tps
