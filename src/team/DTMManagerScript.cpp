/*
 * Keeps score in the team death match and brings fallen fighters back. Start builds one record per
 * roster name for each side, and those records take the individual kills and deaths, while
 * TeamAKills and TeamBKills hold the totals that decide the match. A fallen bot goes through
 * SpawnTeamACompanion or SpawnTeamBCompanion, which count the death and start SpawnObject to make
 * a new copy after a wait. The player is not copied: RespawnPlayer gives team B the kill and moves
 * the same player back on the next frame.
 */
#include "team/DTMManagerScript.h"

#include "audio/SoundHandlerScript.h"
#include "core/MMStatsHolder.h"
#include "core/SaveKeys.h"
#include "core/links/MissionControllerLink.h"
#include "core/links/ScreensManagerLink.h"
#include "kit/Health.h"
#include "kit/HealthDisplay.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/services/AdService.h"
#include "platform/services/Analytics.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"
#include "team/KillGuiHandler.h"
#include "team/PlayerCompanionHandlerScript.h"
#include "team/TDMGamePlayHnadlerScript.h"
#include "team/TDMKillCalcScipt.h"
#include "team/TDM_EnemyController.h"
#include "team/TeamMatchRules.h"

namespace tps {

Ref<DTMManagerScript> DTMManagerScript::Instance;

TPS_REFLECT(DTMManagerScript, Behaviour) {
  using D = DTMManagerScript;
  type.Field("OwnPlayer", &D::OwnPlayer)
      .Field("playerHealth", &D::playerHealth)
      .Field("healthDivider", &D::healthDivider)
      .Field("flags", &D::flags)
      .Field("objToDisable", &D::objToDisable)
      .Field("objToEnable", &D::objToEnable)
      .Field("msh", &D::msh)
      .Field("TDMEnemies", &D::TDMEnemies)
      .Field("teamAplayersData", &D::teamAplayersData)
      .Field("teamAPos", &D::teamAPos)
      .Field("TeamAKills", &D::TeamAKills)
      .Field("teamBplayersData", &D::teamBplayersData)
      .Field("teamBPos", &D::teamBPos)
      .Field("companionMembers", &D::companionMembers)
      .Field("TeamBKills", &D::TeamBKills)
      .Field("teamAT", &D::teamAT)
      .Field("teamBT", &D::teamBT)
      .Field("healthIncrementAmount", &D::healthIncrementAmount)
      .Field("TDMCompletaionScreen", &D::TDMCompletaionScreen)
      .Field("home_btn", &D::home_btn)
      .Field("killFeed", &D::killFeed)
      .Field("pointsLabel", &D::pointsLabel)
      .Field("respawnCountDown", &D::respawnCountDown);
  type.Operation("SpawnTeamACompanion", &D::SpawnTeamACompanion)
      .Operation("SpawnTeamBCompanion", &D::SpawnTeamBCompanion)
      .Operation("IncreamntInTeamAKillsCounter", &D::IncreamntInTeamAKillsCounter)
      .Operation("IncreamntInTeamBKillsCounter", &D::IncreamntInTeamBKillsCounter)
      .Operation("IncreamntInTeamADeathsCounter", &D::IncreamntInTeamADeathsCounter)
      .Operation("IncreamntInTeamBDeathsCounter", &D::IncreamntInTeamBDeathsCounter)
      .Operation("DoIncrementInTeamAKills", &D::DoIncrementInTeamAKills)
      .Operation("DoIncrementInTeamBKills", &D::DoIncrementInTeamBKills)
      .Operation("RespawnPlayer", &D::RespawnPlayer)
      .Operation("RePosMainPlayer", &D::RePosMainPlayer)
      .Operation("PlayerHealthRefill", &D::PlayerHealthRefill)
      .Operation("EnableResultScreen", &D::EnableResultScreen)
      .Operation("SpawnObject", &D::SpawnObject);
}

namespace {

// Falls back to a scene search while the shared instance is not set, and can still give null, so
// callers have to check.
SoundHandlerScript* Sound() {
  SoundHandlerScript* sound = SoundHandlerScript::Insatnce.Get();
  return sound ? sound : FindObjectOfType<SoundHandlerScript>(true);
}

void SetAllActive(const std::vector<GameObjectRef>& objects, bool active) {
  for (const GameObjectRef& object : objects)
    if (object) object->SetActive(active);
}

// Matches by playerID and not by position. The pointer leads into the vector, so use it at once
// and do not keep it while records may be added.
PlayerInfo* FindRecord(std::vector<PlayerInfo>& records, int id) {
  for (PlayerInfo& record : records)
    if (record.playerID == id) return &record;
  return nullptr;
}

}  // namespace

// Instance is set here and not in Start, so that other scripts can already reach the manager when
// their own Start runs.
void DTMManagerScript::Awake() {
  Instance = this;
  TeamMatchRules::Install();
}

void DTMManagerScript::Start() {
  Analytics::ProgressionEvent(Analytics::Status::Start, "Team Death Match Started");
  Prefs().SetInt(keys::kIsTDMT, 1);
  // Takes the shared stats holder if there is one and otherwise searches the scene. Without
  // either, the match runs on with no roster records, so individual kills and deaths are not
  // counted.
  msh = MMStatsHolder::Instance ? MMStatsHolder::Instance : FindObjectOfType<MMStatsHolder>(true);
  Time::SetTimeScale(1.f);
  if (MMStatsHolder* holder = msh.Get()) {
    // A record's ID is its place in the roster. The flag list may be shorter than the names: with
    // 5 names and 3 flags, records 3 and 4 get an empty sprite instead of a read past the end.
    for (size_t i = 0; i < holder->TeamANames.size(); ++i)
      teamAplayersData.emplace_back(
          static_cast<int>(i), holder->TeamANames[i],
          i < holder->TeamAFlagSprites.size() ? holder->TeamAFlagSprites[i] : SpriteRef{});
    for (size_t i = 0; i < holder->TeamBNames.size(); ++i)
      teamBplayersData.emplace_back(
          static_cast<int>(i), holder->TeamBNames[i],
          i < holder->TeamBFlagSprites.size() ? holder->TeamBFlagSprites[i] : SpriteRef{});
  } else {
    Log::Error(gameObject().Path() + " (DTMManagerScript): no MMStatsHolder; the match has no rosters");
  }
  // If a spawner exists, its spawn points replace those set on this object; if not, the object's
  // own lists stay in use.
  if (auto* spawner = FindObjectOfType<TDMGamePlayHnadlerScript>(true)) {
    teamAPos = spawner->teamAPlayerPos;
    teamBPos = spawner->teamBPlayerPos;
  }
  SetAllActive(objToDisable, false);
  SetAllActive(objToEnable, true);
  AdService::HideBanner();
}

// Checked each frame, so a home button that something else hides is back by the next update.
void DTMManagerScript::Update() {
  if (home_btn && !home_btn->activeSelf()) home_btn->SetActive(true);
}

// Looks up by position, with 0 for team A and any other number for team B, and gives null outside
// the list. It agrees with FindRecord as long as each ID equals its position, which is how Start
// numbers the rosters.
const PlayerInfo* DTMManagerScript::Record(int team, int index) const {
  const std::vector<PlayerInfo>& records = team == 0 ? teamAplayersData : teamBplayersData;
  return index >= 0 && static_cast<size_t>(index) < records.size() ? &records[static_cast<size_t>(index)]
                                                                   : nullptr;
}

// The four counters below change one fighter's record only and ignore an unknown ID. The team
// total is separate, so a kill that should count for the match also needs DoIncrementInTeamAKills
// or its team B twin.
void DTMManagerScript::IncreamntInTeamAKillsCounter(int id) {
  if (PlayerInfo* record = FindRecord(teamAplayersData, id)) record->playerKills += 1;
}
void DTMManagerScript::IncreamntInTeamBKillsCounter(int id) {
  if (PlayerInfo* record = FindRecord(teamBplayersData, id)) record->playerKills += 1;
}
void DTMManagerScript::IncreamntInTeamADeathsCounter(int id) {
  if (PlayerInfo* record = FindRecord(teamAplayersData, id)) record->playerDeaths += 1;
}
void DTMManagerScript::IncreamntInTeamBDeathsCounter(int id) {
  if (PlayerInfo* record = FindRecord(teamBplayersData, id)) record->playerDeaths += 1;
}

void DTMManagerScript::DoIncrementInTeamAKills() {
  CountTeamKill(0);
}
void DTMManagerScript::DoIncrementInTeamBKills() {
  CountTeamKill(1);
}

void DTMManagerScript::CountTeamKill(int team) {
  // Must be read before the total changes, since only a kill made from a tie changes who leads. At
  // 4-4 a team A kill gives 5-4 and the taking-lead voice; a team B kill then makes 5-5 and stays
  // silent. The opening 0-0 counts as a tie too.
  const bool wasTied = TeamAKills == TeamBKills;
  int& total = team == 0 ? TeamAKills : TeamBKills;
  total += 1;
  if (Label* label = (team == 0 ? teamAT : teamBT).Get()) label->text = std::to_string(total);
  // Kills after the limit are still counted and schedule the result screen again, which only
  // switches on a screen that is already on. The method is named by string, so a rename has to
  // change it here as well.
  if (total >= kKillLimit) Invoke("EnableResultScreen", kResultDelay);
  if (!wasTied) return;
  if (SoundHandlerScript* sound = Sound()) {
    if (team == 0)
      sound->TriggerTakingLeadVO();
    else
      sound->TriggerLosingLeadVO();
  }
}

void DTMManagerScript::EnableResultScreen() {
  if (TDMCompletaionScreen) TDMCompletaionScreen->SetActive(true);
}

// Picks one of the points at random. The size is passed as the upper bound, so the index relies on
// Range leaving that bound out. Gives null for an empty list, or if the chosen handle is empty.
GameObject* DTMManagerScript::AnyPoint(const std::vector<GameObjectRef>& points) const {
  if (points.empty()) return nullptr;
  return points[static_cast<size_t>(Random::Range(0, static_cast<int>(points.size())))].Get();
}

// Call this when a team B fighter falls, not for its first appearance: it adds a death before it
// starts the respawn. companionID is both the record's ID and the index of the template in
// TDMEnemies. An index outside that list gives a null template, which SpawnObject reports after
// its wait.
void DTMManagerScript::SpawnTeamBCompanion(int companionID) {
  IncreamntInTeamBDeathsCounter(companionID);
  GameObject* point = AnyPoint(teamBPos);
  GameObject* spawnTemplate = companionID >= 0 && static_cast<size_t>(companionID) < TDMEnemies.size()
                                  ? TDMEnemies[static_cast<size_t>(companionID)].Get()
                                  : nullptr;
  StartRoutine(SpawnObject(spawnTemplate, point, 1, companionID));
}

// The team A twin, with its templates in companionMembers. The point is drawn now, although the
// copy appears there only after the wait.
void DTMManagerScript::SpawnTeamACompanion(int companionID) {
  IncreamntInTeamADeathsCounter(companionID);
  GameObject* point = AnyPoint(teamAPos);
  GameObject* spawnTemplate = companionID >= 0 && static_cast<size_t>(companionID) < companionMembers.size()
                                  ? companionMembers[static_cast<size_t>(companionID)].Get()
                                  : nullptr;
  StartRoutine(SpawnObject(spawnTemplate, point, 0, companionID));
}

// A coroutine that waits, checks that template and point still exist, and then places a copy with
// the point's position and rotation.
Routine DTMManagerScript::SpawnObject(GameObject* spawnTemplate, GameObject* point, int teamID,
                                      int companionID) {
  // Handles, not pointers: either may be gone by the end of the wait.
  GameObjectRef source = spawnTemplate, place = point;
  co_await WaitSeconds(kRespawnWait);
  if (!source || !place) {
    Log::Error(gameObject().Path() + " (DTMManagerScript): no template or spawn point for fighter " +
               std::to_string(companionID) + " of team " + (teamID == 0 ? "A" : "B"));
    co_return;
  }
  GameObject* copy =
      World::Current().Instantiate(*source, place->transform.Position(), place->transform.Rotation());
  if (!copy) co_return;
  // The copy is told its ID so that it goes on under the same record and template as the fighter
  // it replaces.
  if (teamID == 1)
    if (auto* bot = copy->GetComponent<TDM_EnemyController>()) bot->companionID = companionID;
  if (auto* companion = copy->GetComponent<PlayerCompanionHandlerScript>()) {
    companion->companionID = companionID;
    // Name and flag come from the team A roster, since only that side's copies are labelled here.
    // Without a record the copy keeps what its template shows.
    if (const PlayerInfo* record = Record(0, companionID)) {
      companion->ToSetCompanionFlag(record->playerFlagSprite);
      companion->ToSetCompanionName(record->playerName);
    }
  }
}

// The flag goes up before anything else and stays up until RePosMainPlayer runs on the next frame,
// marking the time in which the player is being put back. The player's own death is a point for
// team B.
void DTMManagerScript::RespawnPlayer() {
  puttingBack_ = true;
  DoIncrementInTeamBKills();
  StartRoutine(RePosNextFrame());
}

// Waits one frame so that the work of the current frame ends before the player is moved.
Routine DTMManagerScript::RePosNextFrame() {
  co_await NextFrame();
  RePosMainPlayer();
}

void DTMManagerScript::RePosMainPlayer() {
  // Cleared before the controller is looked up, so that the early return below cannot leave the
  // flag set for the rest of the match.
  puttingBack_ = false;
  MissionControllerLink* host = FindObjectImplementing<MissionControllerLink>();
  if (!host) {
    Log::Error(gameObject().Path() + " (DTMManagerScript): no mission controller to put the player back");
    return;
  }
  // The HUD is optional, unlike the mission controller: without it the player is still healed and
  // moved.
  if (ScreensManagerLink* hud = FindObjectImplementing<ScreensManagerLink>()) {
    hud->ToSetTDMPlayerUI(true);
    hud->SetPlayerDown(false);
  }
  // Health has to be refilled before the display is set at the end, because that step copies
  // currentHealth into the bar.
  PlayerHealthRefill();
  host->ResetPlayerFPSPosition(AnyPoint(teamAPos));
  host->SwitchToFPSController();
  // What the death changed beyond the health: the death sequence, the pose flag, the music.
  host->RestoreAfterRespawn();
  if (SoundHandlerScript* sound = Sound()) sound->ResumeMusic();
  // The health bar shows the refill at once: from its low value it would fire the respawn check again.
  if (auto* display = FindObjectOfType<HealthDisplay>())
    if (Health* health = display->Watched()) display->SetDisplayed(static_cast<float>(health->currentHealth));
}

// Leaves the refill to the mission controller and does nothing if the scene has none.
void DTMManagerScript::PlayerHealthRefill() {
  if (MissionControllerLink* host = FindObjectImplementing<MissionControllerLink>())
    host->PlayerHealthRefiller();
}

}  // namespace tps
