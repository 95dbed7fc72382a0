#pragma once
#include <string>

#include "platform/reflect/Reflect.h"
#include "platform/ui/Sprite.h"

namespace tps {

/// One fighter of a team match as the lobby, the match and the scoreboards show it.
struct PlayerInfo {
  int playerID = 0;
  std::string playerName;
  SpriteRef playerFlagSprite;
  int playerKills = 0;
  int playerDeaths = 0;

  PlayerInfo() = default;
  PlayerInfo(int id, std::string name, SpriteRef flag)
      : playerID(id), playerName(std::move(name)), playerFlagSprite(std::move(flag)) {}

  void FillInfo(int id, std::string name, SpriteRef flag, int kills, int deaths);

  /// The record as scene files and scripts write it: "id|name|flag|kills|deaths" ("12|Nova
  /// Kade|flag_3|41|17").
  std::string ToText() const;
  /// Reads that form; false (with `error` saying what is wrong) for anything else.
  static bool FromText(const std::string& text, PlayerInfo& out, std::string& error);

  friend bool operator==(const PlayerInfo&, const PlayerInfo&) = default;
};

template <>
struct ValueTraits<PlayerInfo> {
  static FieldType Type() { return {ValueKind::String}; }
  static Value ToValue(const PlayerInfo& v) { return v.ToText(); }
  static bool FromValue(const Value& v, PlayerInfo& out, std::string& error) {
    if (v.IsNone()) {
      out = {};
      return true;
    }
    if (!v.Is<std::string>()) return detail::Mismatch(error, Type(), v);
    return PlayerInfo::FromText(v.As<std::string>(), out, error);
  }
};

}  // namespace tps
