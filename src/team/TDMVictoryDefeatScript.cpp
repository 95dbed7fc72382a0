/*
 * Closes a team match: counts it as played, freezes the game, shows both teams sorted by kills
 * with the totals, presents the outcome, and adds the coin reward to the saved balance. OnEnable
 * does all of this in one pass and then starts CountDown, which at zero moves on to the next
 * environment through BtnNextTDMMatch. Without a match controller it stops after the freeze, and
 * neither reward nor countdown follows.
 */
#include "team/TDMVictoryDefeatScript.h"

#include <algorithm>

#include "audio/SoundHandlerScript.h"
#include "core/MMStatsHolder.h"
#include "core/SaveKeys.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/services/AdService.h"
#include "platform/services/Analytics.h"
#include "platform/services/LoadingScreenLoader.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "team/DTMManagerScript.h"

namespace tps {

TPS_REFLECT(TDMVictoryDefeatScript, Behaviour) {
  using T = TDMVictoryDefeatScript;
  type.Field("flags", &T::flags)
      .Field("taG", &T::taG)
      .Field("tagsSprites", &T::tagsSprites)
      .Field("dtmManager", &T::dtmManager)
      .Field("isWin", &T::isWin)
      .Field("TeamAListHolder", &T::TeamAListHolder)
      .Field("TeamBListHolder", &T::TeamBListHolder)
      .Field("teamAtotalKills", &T::teamAtotalKills)
      .Field("teamBtotalKills", &T::teamBtotalKills)
      .Field("TeamAPlayers", &T::TeamAPlayers)
      .Field("TeamBPlayers", &T::TeamBPlayers)
      .Field("teamAPlayersName", &T::teamAPlayersName)
      .Field("teamAPlayerskill", &T::teamAPlayerskill)
      .Field("teamAPlayersDeaths", &T::teamAPlayersDeaths)
      .Field("TeamAPlayerFlags", &T::TeamAPlayerFlags)
      .Field("teamBPlayersName", &T::teamBPlayersName)
      .Field("teamBPlayerskill", &T::teamBPlayerskill)
      .Field("teamBPlayersDeaths", &T::teamBPlayersDeaths)
      .Field("TeamBPlayerFlags", &T::TeamBPlayerFlags)
      .Field("objToDisable", &T::objToDisable)
      .Field("timer", &T::timer)
      .Field("counter", &T::counter)
      .Field("loadingScreen", &T::loadingScreen)
      .Field("loadingBar", &T::loadingBar)
      .Field("asyncLoadLevel", &T::asyncLoadLevel);
  type.Operation("CountDown", &T::CountDown)
      .Operation("BtnNextTDMMatch", &T::BtnNextTDMMatch)
      .Operation("TriggerTDMSlam", &T::TriggerTDMSlam)
      .Operation("TriggerTDMSlide", &T::TriggerTDMSlide)
      .Operation("TriggerAdsByID", &T::TriggerAdsByID);
}

namespace {

template <class T>
T* At(const std::vector<Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i].Get() : nullptr;
}

// Takes the list by value, so the match controller's own order stays untouched; players with equal
// kills keep their listed order.
std::vector<PlayerInfo> ByKills(std::vector<PlayerInfo> records) {
  std::stable_sort(records.begin(), records.end(),
                   [](const PlayerInfo& a, const PlayerInfo& b) { return a.playerKills > b.playerKills; });
  return records;
}

// Holds references only, so the lists must outlive the board, which here is a temporary for a
// single Fill call.
struct Board {
  const std::vector<PlayerInfo>& records;
  const std::vector<GameObjectRef>& rows;
  const std::vector<Ref<Label>>& names;
  const std::vector<Ref<Label>>& kills;
  const std::vector<Ref<Label>>& deaths;
  const std::vector<Ref<Image>>& flags;
};

void Fill(const Board& board) {
  // Row i shows record i, and each list is checked on its own: with five records and four rows,
  // the fifth is passed over instead of reading past the end.
  for (size_t i = 0; i < board.records.size(); ++i) {
    const PlayerInfo& record = board.records[i];
    if (i < board.rows.size() && board.rows[i]) board.rows[i]->SetActive(true);
    if (Label* name = At(board.names, i)) name->text = record.playerName;
    if (Label* kills = At(board.kills, i)) kills->text = std::to_string(record.playerKills);
    if (Label* deaths = At(board.deaths, i)) deaths->text = std::to_string(record.playerDeaths);
    if (Image* flag = At(board.flags, i)) flag->sprite = record.playerFlagSprite;
  }
}

SoundHandlerScript* Sound() {
  SoundHandlerScript* sound = SoundHandlerScript::Insatnce.Get();
  return sound ? sound : FindObjectOfType<SoundHandlerScript>(true);
}

}  // namespace

void TDMVictoryDefeatScript::OnEnable() {
  Prefs().SetInt(keys::kIsTDMPlayed, Prefs().GetInt(keys::kIsTDMPlayed) + 1);
  Analytics::ProgressionEvent(Analytics::Status::Start, "Team Death Match Completed");
  // Scaled time stands still from here, which is why CountDown waits in real seconds.
  Time::SetTimeScale(0.f);
  DTMManagerScript* match = dtmManager ? dtmManager.Get() : DTMManagerScript::Instance.Get();
  if (!match) {
    Log::Error(gameObject().Path() + " (TDMVictoryDefeatScript): no match controller; nothing to show");
    return;
  }
  TeamAPlayers = ByKills(match->teamAplayersData);
  TeamBPlayers = ByKills(match->teamBplayersData);
  // Set afresh on each enable, since CountDown runs the field down to 0 and would otherwise end at
  // once the next time.
  counter = 10;
  if (Label* label = timer.Get()) label->text = std::to_string(counter) + " Sec.";
  Fill({TeamAPlayers, TeamAListHolder, teamAPlayersName, teamAPlayerskill, teamAPlayersDeaths,
        TeamAPlayerFlags});
  Fill({TeamBPlayers, TeamBListHolder, teamBPlayersName, teamBPlayerskill, teamBPlayersDeaths,
        TeamBPlayerFlags});
  for (const GameObjectRef& object : objToDisable)
    if (object) object->SetActive(false);
  if (Label* label = teamAtotalKills.Get()) label->text = std::to_string(match->TeamAKills);
  if (Label* label = teamBtotalKills.Get()) label->text = std::to_string(match->TeamBKills);

  SoundHandlerScript* sound = Sound();
  // Outcome sprites go by index: 0 for a win, 1 for a loss, 2 for a draw. A missing image or a
  // short list leaves the picture as it is.
  auto banner = [this](size_t i) {
    if (Image* image = taG.Get(); image && i < tagsSprites.size()) image->sprite = tagsSprites[i];
  };
  // Starts at the draw amount; the win and loss branches replace it, so exactly one reward is paid
  // below.
  int reward = kDrawCoins;
  if (match->TeamAKills > match->TeamBKills) {
    if (sound) sound->TriggerWinLoss(0);
    banner(0);
    if (sound) sound->TriggerMatchWinVO();
    reward = kVictoryCoins;
    Log::Info("you Win!");
  } else if (match->TeamAKills < match->TeamBKills) {
    banner(1);
    if (sound) sound->TriggerMatchLossVO();
    if (sound) sound->TriggerWinLoss(1);
    reward = kDefeatCoins;
    Log::Info("you Lose!");
  } else {
    // A draw uses the same sound index as a win, but calls neither the win nor the loss VO.
    if (sound) sound->TriggerWinLoss(0);
    banner(2);
    Log::Info("you Draw!");
  }
  Prefs().SetInt(keys::kHaveCoins, Prefs().GetInt(keys::kHaveCoins) + reward);
  StartRoutine(CountDown());
}

// Each pass waits one step, ticks and lowers the count; the pass that brings it to 0 also asks for
// the next match, so a count of 10 takes ten steps.
Routine TDMVictoryDefeatScript::CountDown() {
  while (counter > 0) {
    co_await WaitRealSeconds(kCountStep);
    if (SoundHandlerScript* sound = Sound()) sound->TriggerTimerSFX();
    counter -= 1;
    if (Label* label = timer.Get()) label->text = std::to_string(counter) + " Sec";
    if (counter <= 0) BtnNextTDMMatch();
  }
}

// Walks round 1 to 6: 5 gives 6 and 6 goes back to 1, while 0 gives 1. Values above 6 come back
// unchanged and are left to the caller's range check.
int TDMVictoryDefeatScript::NextEnvironment(int envID) {
  if (envID == 6) return 1;
  if (envID <= 5) return envID + 1;
  return envID;
}

void TDMVictoryDefeatScript::BtnNextTDMMatch() {
  MMStatsHolder* holder =
      MMStatsHolder::Instance ? MMStatsHolder::Instance.Get() : FindObjectOfType<MMStatsHolder>(true);
  if (!holder) {
    Log::Error(gameObject().Path() +
               " (TDMVictoryDefeatScript): no MMStatsHolder; the next match cannot load");
    return;
  }
  // Written back to the holder, so that the next result screen steps on from this environment and
  // not from the old one.
  holder->selectedEnvID = NextEnvironment(holder->selectedEnvID);
  // A negative ID becomes a huge size_t, so the single comparison below covers both ends of the
  // list.
  const size_t env = static_cast<size_t>(holder->selectedEnvID);
  if (env >= holder->envSceneName.size()) {
    Log::Error(gameObject().Path() + " (TDMVictoryDefeatScript): no scene for environment " +
               std::to_string(env));
    return;
  }
  LoadingScreenLoader::Load(holder->envSceneName[env]);
  LoadingScreenLoader::SwitchWhenReady();
}

void TDMVictoryDefeatScript::TriggerTDMSlam() {
  if (SoundHandlerScript* sound = Sound()) sound->TriggerWinSlam();
}

void TDMVictoryDefeatScript::TriggerTDMSlide() {
  if (SoundHandlerScript* sound = Sound()) sound->TriggerWindowApperSFX();
}

void TDMVictoryDefeatScript::TriggerAdsByID(int adsID) {
  AdService::ShowInterstitial(adsID);
}

}  // namespace tps
