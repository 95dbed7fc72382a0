/*
 * Sets up both teams when a gameplay scene starts. Start reads the team sizes from the match
 * holder, switches scene objects off and on, places the player, and leaves the rest to a delayed
 * routine that instantiates team A's companions and team B's bots. Team A's spawns share
 * takenTeamAPoints_, which SpawnMainPlayer empties and FreeTeamAPoint fills, so the player has to
 * be placed before the companions.
 */
#include "team/TDMGamePlayHnadlerScript.h"

#include <algorithm>

#include "audio/SoundHandlerScript.h"
#include "core/MMStatsHolder.h"
#include "core/links/MissionControllerLink.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/reflect/Reflect.h"
#include "team/PlayerCompanionHandlerScript.h"

namespace tps {

TPS_REFLECT(TDMGamePlayHnadlerScript, Behaviour) {
  using T = TDMGamePlayHnadlerScript;
  type.Field("teamAPlayerPos", &T::teamAPlayerPos)
      .Field("playerCompanion", &T::playerCompanion)
      .Field("companionTeamA", &T::companionTeamA)
      .Field("teamBPlayerPos", &T::teamBPlayerPos)
      .Field("teamBCompanion", &T::teamBCompanion)
      .Field("teamBBots", &T::teamBBots)
      .Field("objDisableOnStart", &T::objDisableOnStart)
      .Field("objEnableOnStart", &T::objEnableOnStart)
      .Field("msh", &T::msh);
  type.Operation("SpawnMainPlayer", &T::SpawnMainPlayer)
      .Operation("SpawnPlayerCompanions", &T::SpawnPlayerCompanions)
      .Operation("SpawnTeamBCompanions", &T::SpawnTeamBCompanions)
      .Operation("SpawnEnemyWithDelay", &T::SpawnEnemyWithDelay);
}

void TDMGamePlayHnadlerScript::Start() {
  msh = MMStatsHolder::Instance ? MMStatsHolder::Instance : FindObjectOfType<MMStatsHolder>(true);
  // Both counts come from the holder's name lists and replace whatever the fields held; with no
  // holder they are 0, so the player is placed but nobody else spawns.
  companionTeamA = msh ? static_cast<int>(msh->TeamANames.size()) : 0;
  teamBBots = msh ? static_cast<int>(msh->TeamBNames.size()) : 0;
  for (const GameObjectRef& object : objDisableOnStart)
    if (object) object->SetActive(false);
  for (const GameObjectRef& object : objEnableOnStart)
    if (object) object->SetActive(true);
  if (MissionControllerLink* host = FindObjectImplementing<MissionControllerLink>())
    host->SwitchToFPSController();
  SpawnMainPlayer();
  StartRoutine(SpawnEnemyWithDelay());
  if (SoundHandlerScript* sound = SoundHandlerScript::Insatnce.Get()) sound->TriggerAtStartVO();
}

GameObject* TDMGamePlayHnadlerScript::AnyPoint(const std::vector<GameObjectRef>& points) const {
  if (points.empty()) {
    Log::Error(gameObject().Path() + " (TDMGamePlayHnadlerScript): a team has no spawn points");
    return nullptr;
  }
  return points[static_cast<size_t>(Random::Range(0, static_cast<int>(points.size())))].Get();
}

// Collects the set, untaken points and draws one at random, then records it so that the next call
// passes over it. With points P and Q and P taken, only Q can come out; once both are taken the
// draw goes back to the whole list.
GameObject* TDMGamePlayHnadlerScript::FreeTeamAPoint() {
  std::vector<GameObjectRef> free;
  for (const GameObjectRef& point : teamAPlayerPos)
    if (point &&
        std::find(takenTeamAPoints_.begin(), takenTeamAPoints_.end(), point) == takenTeamAPoints_.end())
      free.push_back(point);
  GameObject* chosen = free.empty() ? AnyPoint(teamAPlayerPos) : AnyPoint(free);
  if (chosen) takenTeamAPoints_.emplace_back(chosen);
  return chosen;
}

void TDMGamePlayHnadlerScript::SpawnMainPlayer() {
  takenTeamAPoints_.clear();
  GameObject* point = FreeTeamAPoint();
  if (MissionControllerLink* host = FindObjectImplementing<MissionControllerLink>(); host && point)
    host->ResetPlayerFPSPosition(point);
}

Routine TDMGamePlayHnadlerScript::SpawnEnemyWithDelay() {
  co_await WaitSeconds(0.3);
  SpawnPlayerCompanions(companionTeamA);
  SpawnTeamBCompanions(teamBBots);
}

void TDMGamePlayHnadlerScript::SpawnPlayerCompanions(int companionCount) {
  // The player accounts for one of the names, hence the minus 2 with an inclusive bound: 4 names
  // give k = 0, 1, 2, at most three companions, and 0 or 1 names give none.
  for (int k = 0; k <= companionCount - 2 && static_cast<size_t>(k) < playerCompanion.size(); ++k) {
    GameObject* source = playerCompanion[static_cast<size_t>(k)].Get();
    if (!source) continue;
    GameObject* point = FreeTeamAPoint();
    if (!point) return;
    GameObject* copy =
        World::Current().Instantiate(*source, point->transform.Position(), point->transform.Rotation());
    auto* companion = copy ? copy->GetComponent<PlayerCompanionHandlerScript>() : nullptr;
    if (!companion || !msh) continue;
    // A negative companionID turns into a huge size_t and so fails both bounds checks below,
    // leaving name and flag as the copy came.
    const size_t c = static_cast<size_t>(companion->companionID);
    if (c < msh->TeamANames.size()) companion->ToSetCompanionName(msh->TeamANames[c]);
    if (c < msh->TeamAFlagSprites.size()) companion->ToSetCompanionFlag(msh->TeamAFlagSprites[c]);
  }
}

void TDMGamePlayHnadlerScript::SpawnTeamBCompanions(int companionCount) {
  for (int k = 0; k < companionCount && static_cast<size_t>(k) < teamBCompanion.size(); ++k) {
    GameObject* source = teamBCompanion[static_cast<size_t>(k)].Get();
    if (!source) continue;
    // Unlike team A, these draws keep no record, so two bots may get the same point.
    GameObject* point = AnyPoint(teamBPlayerPos);
    if (!point) return;
    World::Current().Instantiate(*source, point->transform.Position(), point->transform.Rotation());
  }
}

}  // namespace tps
