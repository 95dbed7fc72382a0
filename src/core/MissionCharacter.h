#pragma once
#include <string>

namespace tps {

class MMStatsHolder;

/// Which character a mission dresses the player as. The selection holder follows the character shown
/// last in the character store, owned or not, and keeps its start value until the store has opened;
/// a mission must never dress the player as a character they do not own.
class MissionCharacter {
 public:
  /// The holder's `selectedPlayerID` when the store set it on this holder and that character is owned;
  /// otherwise the saved "CharacterSelected".
  static int PlayerID();
  /// The character store wrote `id` (owned when `ownershipKey` reads 1) into `holder`.
  static void NoteShown(MMStatsHolder& holder, int id, const std::string& ownershipKey);
};

}  // namespace tps
