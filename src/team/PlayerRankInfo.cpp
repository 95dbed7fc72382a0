/*
 * Fills rank entries and converts them to and from one line of text. The reader works inwards from
 * both ends, because the name in the middle is the one field that may hold bars of its own.
 */
#include "team/PlayerRankInfo.h"

#include <charconv>

namespace tps {
namespace {

// The whole text must be one int: trailing characters, an empty text or an out-of-range value all
// give false.
bool ReadInt(std::string_view text, int& out) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && stop == end && !text.empty();
}

}  // namespace

PlayerRankInfo::PlayerRankInfo(int id, std::string name, int flagID, int kills, int headshots) {
  FillInfo(id, std::move(name), flagID, kills, headshots);
}

void PlayerRankInfo::FillInfo(int id, std::string name, int flagID, int kills, int headshots) {
  playerID = id;
  playerName = std::move(name);
  playerFlagID = flagID;
  playerKills = kills;
  playerHeadshots = headshots;
}

std::string PlayerRankInfo::ToText() const {
  return std::to_string(playerID) + "|" + playerName + "|" + std::to_string(playerFlagID) + "|" +
         std::to_string(playerKills) + "|" + std::to_string(playerHeadshots);
}

bool PlayerRankInfo::FromText(const std::string& text, PlayerRankInfo& out, std::string& error) {
  // The id before the first bar, the three numbers after the last three: the name is what lies between.
  const std::string_view all(text);
  const size_t first = all.find('|');
  size_t bars[3];
  size_t at = all.size();
  bool found = first != std::string_view::npos;
  // Fills `bars` from right to left. In "7|A|B|3|410|95" the first bar is at 1 and the loop finds
  // 11, 7 and 5, so the name is "A|B". In "7|3|410|95" the third bar found is the first one again,
  // so `found` turns false.
  for (int i = 2; i >= 0 && found; --i) {
    at = at == 0 ? std::string_view::npos : all.rfind('|', at - 1);
    found = at != std::string_view::npos && at > first;
    bars[i] = at;
  }
  PlayerRankInfo read;
  // `found` is tested first because `bars` is not fully set when the search stops early.
  if (!found || !ReadInt(all.substr(0, first), read.playerID) ||
      !ReadInt(all.substr(bars[0] + 1, bars[1] - bars[0] - 1), read.playerFlagID) ||
      !ReadInt(all.substr(bars[1] + 1, bars[2] - bars[1] - 1), read.playerKills) ||
      !ReadInt(all.substr(bars[2] + 1), read.playerHeadshots)) {
    error = "expected a rank entry as \"id|name|flag|kills|headshots\" (\"7|Nova Kade|3|410|95\"), got \"" +
            text + "\"";
    return false;
  }
  read.playerName = std::string(all.substr(first + 1, bars[0] - first - 1));
  out = std::move(read);
  return true;
}

}  // namespace tps
