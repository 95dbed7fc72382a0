/*
 * Fills fighter records and converts them to and from one line of text with five fields split by
 * bars. Reading builds a separate record and hands it over only once the whole text has passed.
 */
#include "team/PlayerInfo.h"

#include <charconv>
#include <vector>

namespace tps {
namespace {

// Succeeds only when the number takes up the whole text: "41" passes, while "41x", an empty text
// or a value too large for an int fails.
bool ReadInt(const std::string& text, int& out) {
  const char* end = text.data() + text.size();
  auto [stop, error] = std::from_chars(text.data(), end, out);
  return error == std::errc() && stop == end && !text.empty();
}

}  // namespace

void PlayerInfo::FillInfo(int id, std::string name, SpriteRef flag, int kills, int deaths) {
  playerID = id;
  playerName = std::move(name);
  playerFlagSprite = std::move(flag);
  playerKills = kills;
  playerDeaths = deaths;
}

std::string PlayerInfo::ToText() const {
  return std::to_string(playerID) + "|" + playerName + "|" + playerFlagSprite.name + "|" +
         std::to_string(playerKills) + "|" + std::to_string(playerDeaths);
}

bool PlayerInfo::FromText(const std::string& text, PlayerInfo& out, std::string& error) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == '|')
      parts.emplace_back();
    else
      parts.back() += c;
  }
  // Parsed into a local record, so a failure halfway, say on the deaths, leaves the caller's `out`
  // untouched.
  PlayerInfo read;
  if (parts.size() != 5 || !ReadInt(parts[0], read.playerID) || !ReadInt(parts[3], read.playerKills) ||
      !ReadInt(parts[4], read.playerDeaths)) {
    error = "expected a fighter as \"id|name|flag|kills|deaths\" (\"3|Nova Kade|flag_7|41|17\"), got \"" +
            text + "\"";
    return false;
  }
  read.playerName = parts[1];
  read.playerFlagSprite.name = parts[2];
  out = std::move(read);
  return true;
}

}  // namespace tps
