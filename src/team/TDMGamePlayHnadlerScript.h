#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace tps {

class MMStatsHolder;

/// The team layout of an environment: places the player at one of team A's points when the match
/// starts and, 0.3 s later, spawns team A's companions (one fewer than team A's names: the player is
/// one of them) and team B's bots at their points. Team A starts on points nobody of the team has
/// taken while one is free: a companion on the player's point would stand in the player's body, in
/// front of the camera.
class TDMGamePlayHnadlerScript : public Behaviour {
  TPS_TYPE(TDMGamePlayHnadlerScript)
 public:
  std::vector<GameObjectRef> teamAPlayerPos;
  /// Spawned in list order; each carries its team A index (0, 2, 3: row 1 is the player).
  std::vector<GameObjectRef> playerCompanion;
  int companionTeamA = 0;
  std::vector<GameObjectRef> teamBPlayerPos;
  std::vector<GameObjectRef> teamBCompanion;
  int teamBBots = 0;
  std::vector<GameObjectRef> objDisableOnStart;
  std::vector<GameObjectRef> objEnableOnStart;
  Ref<MMStatsHolder> msh;

  void Start() override;

  void SpawnMainPlayer();
  void SpawnPlayerCompanions(int companionCount);
  void SpawnTeamBCompanions(int companionCount);
  Routine SpawnEnemyWithDelay();

 private:
  GameObject* AnyPoint(const std::vector<GameObjectRef>& points) const;
  // A point of team A's that nobody of the team has taken at this start, or any when all are.
  GameObject* FreeTeamAPoint();

  std::vector<GameObjectRef> takenTeamAPoints_;
};

}  // namespace tps
