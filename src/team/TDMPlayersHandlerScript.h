#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Sprite.h"
#include "team/PlayerInfo.h"

namespace tps {

class Image;
class Label;
class MMStatsHolder;

/// The team-match lobby of the main menu: draws team A (the player second, one to three bots around
/// them) and team B (four bots) from the `BOTS` pool, shows the rows as if players were joining, writes
/// the names and flags in row order into the selection holder, and launches the match when start is
/// pressed or when its countdown runs out, whichever comes first, once.
class TDMPlayersHandlerScript : public Behaviour {
  TPS_TYPE(TDMPlayersHandlerScript)
 public:
  /// The player's own entry in team A.
  static constexpr int kOwnPlayerID = 56;

  bool isStartClick = false;
  int playerID = 0;
  std::vector<SpriteRef> flages;
  std::string ownPlayerName;
  SpriteRef ownPlayerFlagSprite;
  std::vector<PlayerInfo> BOTS;
  std::vector<PlayerInfo> TeamAPlayers;
  /// The highest row index of team A (1 to 3).
  int playerInTeamA = 0;
  std::vector<PlayerInfo> TeamBPlayers;
  int playerInTeamB = 0;
  std::vector<GameObjectRef> teamAPlayerDataHolder;
  std::vector<Ref<Image>> teamAPlayerFlags;
  std::vector<Ref<Label>> teamAPlayersName, teamAPlayersKills, teamAPlayersDeaths;
  std::vector<GameObjectRef> teamBPlayerDataHolder;
  std::vector<Ref<Image>> teamBPlayerFlags;
  std::vector<Ref<Label>> teamBPlayersName, teamBPlayersKills, teamBPlayersDeaths;
  GameObjectRef btnStart;
  Ref<Label> countDown;
  int counter = 5;
  Ref<MMStatsHolder> msh;

  void OnEnable() override;

  void BtnStartOnClick();
  Routine AssigningTeamAData();
  Routine AssigningTeamBData();
  Routine StartCountDown();

 private:
  /// The labels and objects of one team's rows.
  struct Rows {
    const std::vector<GameObjectRef>& holders;
    const std::vector<Ref<Image>>& flags;
    const std::vector<Ref<Label>>& names;
    const std::vector<Ref<Label>>& kills;
    const std::vector<Ref<Label>>& deaths;
  };
  /// Shows entry i in row i every `seconds` of real time and appends its name and flag to the lists.
  Routine RevealRows(const std::vector<PlayerInfo>& entries, double seconds, Rows rows,
                     std::vector<std::string>* names, std::vector<SpriteRef>* flags);
  void DrawRosters();
  /// Launches the match through the menu hub unless it was launched already.
  void Launch();
  const PlayerInfo& DrawBot() const;
};

}  // namespace tps
