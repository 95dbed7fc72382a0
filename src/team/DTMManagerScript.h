#pragma once
#include <vector>

#include "core/links/MatchControllerLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"
#include "platform/ui/Sprite.h"
#include "team/PlayerInfo.h"

namespace tps {

class KillGuiHandler;
class Label;
class MMStatsHolder;
class TDMKillCalcScipt;

/// The team match controller of an environment scene: one record per fighter from the lobby's names
/// and flags, both teams' kill totals (the result screen opens 2 s after a team reaches 45), each
/// fighter's kills and deaths, the lead voice lines, the respawn of fallen fighters 10 s after their
/// body goes, and the player put back after a death. The fighters reach it through
/// `MatchControllerLink`, the team's own behaviours through `Instance`.
class DTMManagerScript : public Behaviour, public MatchControllerLink {
  TPS_TYPE(DTMManagerScript)
 public:
  /// The running match's controller; none outside team matches.
  static Ref<DTMManagerScript> Instance;
  static constexpr int kKillLimit = 45;
  static constexpr double kResultDelay = 2;
  static constexpr double kRespawnWait = 10;

  GameObjectRef OwnPlayer;
  float playerHealth = 100;
  float healthDivider = 10;
  std::vector<SpriteRef> flags;
  std::vector<GameObjectRef> objToDisable;
  std::vector<GameObjectRef> objToEnable;
  Ref<MMStatsHolder> msh;
  std::vector<GameObjectRef> TDMEnemies;
  std::vector<PlayerInfo> teamAplayersData;
  std::vector<GameObjectRef> teamAPos;
  int TeamAKills = 0;
  std::vector<PlayerInfo> teamBplayersData;
  std::vector<GameObjectRef> teamBPos;
  std::vector<GameObjectRef> companionMembers;
  int TeamBKills = 0;
  Ref<Label> teamAT;
  Ref<Label> teamBT;
  float healthIncrementAmount = 10;
  GameObjectRef TDMCompletaionScreen;
  GameObjectRef home_btn;
  /// The kill feed the team credit writes to.
  Ref<KillGuiHandler> killFeed;
  /// The points label of the player's kills.
  Ref<TDMKillCalcScipt> pointsLabel;
  /// The panel counting down while the player waits to come back.
  GameObjectRef respawnCountDown;

  void Awake() override;
  void Start() override;
  void Update() override;

  void SpawnTeamACompanion(int companionID);
  void SpawnTeamBCompanion(int companionID) override;
  void IncreamntInTeamAKillsCounter(int id);
  void IncreamntInTeamBKillsCounter(int id);
  void IncreamntInTeamADeathsCounter(int id);
  void IncreamntInTeamBDeathsCounter(int id);
  void DoIncrementInTeamAKills();
  void DoIncrementInTeamBKills();
  void RespawnPlayer();
  void RePosMainPlayer();
  void PlayerHealthRefill();
  void EnableResultScreen();
  Routine SpawnObject(GameObject* spawnTemplate, GameObject* point, int teamID, int companionID);

  /// True from RespawnPlayer until the player is back at a team A point (the next frame).
  bool PuttingPlayerBack() const { return puttingBack_; }
  /// The record of team A (0) or B (1) at `index`, or null.
  const PlayerInfo* Record(int team, int index) const;

 private:
  /// One more kill for `team` (0 A, 1 B): the total, its label, the limit and the lead cue.
  void CountTeamKill(int team);
  Routine RePosNextFrame();
  GameObject* AnyPoint(const std::vector<GameObjectRef>& points) const;

  bool puttingBack_ = false;
};

}  // namespace tps
