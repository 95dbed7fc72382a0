#pragma once
#include <string>

#include "platform/reflect/Reflect.h"

namespace tps {

/// One entry of the rank boards: a player's name, flag (an index into the menu's flag list) and
/// lifetime kills and headshots. `playerID` is kept but not shown: a row's number is its place.
struct PlayerRankInfo {
  int playerID = 0;
  std::string playerName;
  int playerFlagID = 0;
  int playerKills = 0;
  int playerHeadshots = 0;

  PlayerRankInfo() = default;
  PlayerRankInfo(int id, std::string name, int flagID, int kills, int headshots);
  void FillInfo(int id, std::string name, int flagID, int kills, int headshots);

  /// The entry as scene files and scripts write it: "id|name|flag|kills|headshots" ("7|Nova Kade|3|410|95");
  /// the name may itself hold '|'.
  std::string ToText() const;
  /// Reads that form; false (with `error` saying what is wrong) for anything else.
  static bool FromText(const std::string& text, PlayerRankInfo& out, std::string& error);

  friend bool operator==(const PlayerRankInfo&, const PlayerRankInfo&) = default;
};

template <>
struct ValueTraits<PlayerRankInfo> {
  static FieldType Type() { return {ValueKind::String}; }
  static Value ToValue(const PlayerRankInfo& v) { return v.ToText(); }
  static bool FromValue(const Value& v, PlayerRankInfo& out, std::string& error) {
    if (v.IsNone()) {
      out = {};
      return true;
    }
    if (!v.Is<std::string>()) return detail::Mismatch(error, Type(), v);
    return PlayerRankInfo::FromText(v.As<std::string>(), out, error);
  }
};

}  // namespace tps
