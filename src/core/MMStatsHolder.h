#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace tps {

class Label;
class SoundHandlerScript;

/// The selection holder: the one persistent object that carries the player's choices (character, mode,
/// environment, level) and the team rosters from the menu into a mission and back. Also the coin
/// wallet's add and deduct counting routines.
class MMStatsHolder : public Behaviour {
  TPS_TYPE(MMStatsHolder)
 public:
  /// The one live holder; none until the first menu load.
  static Ref<MMStatsHolder> Instance;

  int selectedPlayerID = 0;
  int selectedLevelID = 0;
  int selectedEnvID = 0;
  int selectedMode = 0;
  Ref<SoundHandlerScript> shs;
  std::vector<std::string> envSceneName;
  std::vector<std::string> TeamANames;
  std::vector<SpriteRef> TeamAFlagSprites;
  std::vector<std::string> TeamBNames;
  std::vector<SpriteRef> TeamBFlagSprites;

  void Awake() override;

  /// Books `amount` into "haveCoins" at once and counts the label up; the caller starts it on its own
  /// behaviour so it stops with that behaviour's object.
  Routine AddTotalCoins(int amount, Ref<Label> achievedCoinsTM);
  /// Counts the label down on the holder itself (so it survives scene loads); books nothing.
  void ReductAmountM(int amount_, Ref<Label> achievedCoinsTM_);
  Routine ReductCash(int amount, Ref<Label> achievedCoinsTM);
};

}  // namespace tps
