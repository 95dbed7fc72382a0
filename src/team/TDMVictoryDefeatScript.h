#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Sprite.h"
#include "team/PlayerInfo.h"

namespace tps {

class DTMManagerScript;
class Image;
class Label;

/// The result screen of a team match: stops the game, shows both scoreboards ordered by kills, decides
/// victory, defeat or draw on the two totals, pays 5000, 2500 or 3500 coins, and 30 s of real time
/// later loads the next environment for another match with the same rosters.
class TDMVictoryDefeatScript : public Behaviour {
  TPS_TYPE(TDMVictoryDefeatScript)
 public:
  static constexpr int kVictoryCoins = 5000;
  static constexpr int kDefeatCoins = 2500;
  static constexpr int kDrawCoins = 3500;
  static constexpr double kCountStep = 3;

  std::vector<SpriteRef> flags;
  Ref<Image> taG;
  /// [0] victory, [1] defeat, [2] draw.
  std::vector<SpriteRef> tagsSprites;
  Ref<DTMManagerScript> dtmManager;
  bool isWin = false;
  std::vector<GameObjectRef> TeamAListHolder;
  std::vector<GameObjectRef> TeamBListHolder;
  Ref<Label> teamAtotalKills;
  Ref<Label> teamBtotalKills;
  std::vector<PlayerInfo> TeamAPlayers;
  std::vector<PlayerInfo> TeamBPlayers;
  std::vector<Ref<Label>> teamAPlayersName, teamAPlayerskill, teamAPlayersDeaths;
  std::vector<Ref<Image>> TeamAPlayerFlags;
  std::vector<Ref<Label>> teamBPlayersName, teamBPlayerskill, teamBPlayersDeaths;
  std::vector<Ref<Image>> TeamBPlayerFlags;
  std::vector<GameObjectRef> objToDisable;
  Ref<Label> timer;
  int counter = 10;
  GameObjectRef loadingScreen;
  Ref<Image> loadingBar;
  GameObjectRef asyncLoadLevel;

  void OnEnable() override;

  Routine CountDown();
  void BtnNextTDMMatch();
  void TriggerTDMSlam();
  void TriggerTDMSlide();
  void TriggerAdsByID(int adsID);

  /// The environment after `envID` in the cycle 1..6 (6 goes to 1, 0 to 1, above 6 stays).
  static int NextEnvironment(int envID);
};

}  // namespace tps
