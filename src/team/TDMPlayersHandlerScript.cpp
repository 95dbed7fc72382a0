/*
 * Fills the lobby's two rosters and hands the match selection on. In the menu scene OnEnable draws
 * the rosters, finds the holder, then starts three routines side by side: one reveals team A, one
 * reveals team B and one counts down to the launch. Both reveals go through RevealRows, which puts
 * each entry on screen and appends its name and flag to the holder that the gameplay scene later
 * reads.
 */
#include "team/TDMPlayersHandlerScript.h"

#include <algorithm>

#include "audio/SoundHandlerScript.h"
#include "core/MMStatsHolder.h"
#include "core/SaveKeys.h"
#include "core/links/MatchLauncherLink.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace tps {

TPS_REFLECT(TDMPlayersHandlerScript, Behaviour) {
  using S = TDMPlayersHandlerScript;
  type.Field("isStartClick", &S::isStartClick)
      .Field("playerID", &S::playerID)
      .Field("flages", &S::flages)
      .Field("ownPlayerName", &S::ownPlayerName)
      .Field("ownPlayerFlagSprite", &S::ownPlayerFlagSprite)
      .Field("BOTS", &S::BOTS)
      .Field("TeamAPlayers", &S::TeamAPlayers)
      .Field("playerInTeamA", &S::playerInTeamA)
      .Field("TeamBPlayers", &S::TeamBPlayers)
      .Field("playerInTeamB", &S::playerInTeamB)
      .Field("teamAPlayerDataHolder", &S::teamAPlayerDataHolder)
      .Field("teamAPlayerFlags", &S::teamAPlayerFlags)
      .Field("teamAPlayersName", &S::teamAPlayersName)
      .Field("teamAPlayersKills", &S::teamAPlayersKills)
      .Field("teamAPlayersDeaths", &S::teamAPlayersDeaths)
      .Field("teamBPlayerDataHolder", &S::teamBPlayerDataHolder)
      .Field("teamBPlayerFlags", &S::teamBPlayerFlags)
      .Field("teamBPlayersName", &S::teamBPlayersName)
      .Field("teamBPlayersKills", &S::teamBPlayersKills)
      .Field("teamBPlayersDeaths", &S::teamBPlayersDeaths)
      .Field("btnStart", &S::btnStart)
      .Field("countDown", &S::countDown)
      .Field("counter", &S::counter)
      .Field("msh", &S::msh);
  type.Operation("BtnStartOnClick", &S::BtnStartOnClick)
      .Operation("AssigningTeamAData", &S::AssigningTeamAData)
      .Operation("AssigningTeamBData", &S::AssigningTeamBData)
      .Operation("StartCountDown", &S::StartCountDown);
}

namespace {

constexpr const char* kMenuScene = "MM";

template <class T>
T* At(const std::vector<Ref<T>>& list, size_t i) {
  return i < list.size() ? list[i].Get() : nullptr;
}

// Strictly greater, as the sort needs: equal kills must compare false both ways, and stable_sort
// then keeps such players in their listed order.
bool ByKillsDescending(const PlayerInfo& a, const PlayerInfo& b) {
  return a.playerKills > b.playerKills;
}

}  // namespace

void TDMPlayersHandlerScript::OnEnable() {
  std::stable_sort(TeamAPlayers.begin(), TeamAPlayers.end(), ByKillsDescending);
  std::stable_sort(TeamBPlayers.begin(), TeamBPlayers.end(), ByKillsDescending);
  // Outside the menu scene the component only sorts the lists it already holds, hides the start
  // button and looks up the holder; no drawing, reveal or countdown runs.
  if (SceneManager::Current().ActiveSceneName() != kMenuScene) {
    if (btnStart) btnStart->SetActive(false);
    msh = MMStatsHolder::Instance ? MMStatsHolder::Instance : FindObjectOfType<MMStatsHolder>();
    return;
  }
  // DrawBot indexes into BOTS, so an empty pool must stop here, before any roster is drawn; the
  // countdown does not start either.
  if (BOTS.empty()) {
    Log::Error(gameObject().Path() + " (TDMPlayersHandlerScript): BOTS is empty; the lobby draws no players");
    return;
  }
  DrawRosters();
  // Found before the reveals start, which write to it.
  msh = MMStatsHolder::Instance ? MMStatsHolder::Instance : FindObjectOfType<MMStatsHolder>();
  StartRoutine(AssigningTeamAData());
  StartRoutine(AssigningTeamBData());
  StartRoutine(StartCountDown());
}

// Returns a reference into BOTS, which push_back then copies. Nothing marks a bot as used, so the
// same one can be drawn more than once.
const PlayerInfo& TDMPlayersHandlerScript::DrawBot() const {
  return BOTS[static_cast<size_t>(Random::Range(0, static_cast<int>(BOTS.size())))];
}

void TDMPlayersHandlerScript::DrawRosters() {
  TeamAPlayers.clear();
  TeamBPlayers.clear();
  const int flagID = Prefs().GetInt(keys::kSelectedFlagID);
  if (flagID >= 0 && static_cast<size_t>(flagID) < flages.size())
    ownPlayerFlagSprite = flages[static_cast<size_t>(flagID)];
  else
    Log::Error(gameObject().Path() + " (TDMPlayersHandlerScript): \"SelectedFlagID\" " +
               std::to_string(flagID) + " is not an index of flages (" + std::to_string(flages.size()) + ")");
  ownPlayerName = Prefs().GetString(keys::kPlayerName);

  // The upper bound is exclusive, giving 1 to 3, and the loop below includes playerInTeamA itself:
  // a draw of 2 fills rows 0, 1 and 2 with bot, player, bot.
  playerInTeamA = Random::Range(1, 4);
  playerInTeamB = 4;
  for (int i = 0; i <= playerInTeamA; ++i) {
    if (i == 1) {
      PlayerInfo own;
      own.FillInfo(kOwnPlayerID, ownPlayerName, ownPlayerFlagSprite, 0, 0);
      TeamAPlayers.push_back(own);
    } else {
      TeamAPlayers.push_back(DrawBot());
    }
  }
  for (int i = 0; i < playerInTeamB; ++i) TeamBPlayers.push_back(DrawBot());
}

Routine TDMPlayersHandlerScript::AssigningTeamAData() {
  MMStatsHolder* holder = msh.Get();
  co_await RevealRows(
      TeamAPlayers, 0.7,
      {teamAPlayerDataHolder, teamAPlayerFlags, teamAPlayersName, teamAPlayersKills, teamAPlayersDeaths},
      holder ? &holder->TeamANames : nullptr, holder ? &holder->TeamAFlagSprites : nullptr);
}

// Four rows at 0.6 s each take about 2.4 s, and only then does the start button appear.
Routine TDMPlayersHandlerScript::AssigningTeamBData() {
  MMStatsHolder* holder = msh.Get();
  co_await RevealRows(
      TeamBPlayers, 0.6,
      {teamBPlayerDataHolder, teamBPlayerFlags, teamBPlayersName, teamBPlayersKills, teamBPlayersDeaths},
      holder ? &holder->TeamBNames : nullptr, holder ? &holder->TeamBFlagSprites : nullptr);
  if (btnStart) btnStart->SetActive(true);
}

// The lists are members of this behaviour and of the persistent holder: both outlive the routine, which
// stops with this behaviour's object.
Routine TDMPlayersHandlerScript::RevealRows(const std::vector<PlayerInfo>& entries, double seconds, Rows rows,
                                            std::vector<std::string>* names, std::vector<SpriteRef>* flags) {
  for (size_t i = 0; i < entries.size(); ++i) {
    co_await WaitRealSeconds(seconds);
    const PlayerInfo entry = entries[i];
    if (Image* flag = At(rows.flags, i)) flag->sprite = entry.playerFlagSprite;
    if (Label* name = At(rows.names, i)) name->text = entry.playerName;
    if (Label* k = At(rows.kills, i)) k->text = std::to_string(entry.playerKills);
    if (Label* d = At(rows.deaths, i)) d->text = std::to_string(entry.playerDeaths);
    if (i < rows.holders.size() && rows.holders[i]) rows.holders[i]->SetActive(true);
    // Name and flag are appended even when row i has no label or image, so that the holder's lists
    // follow the roster order; the gameplay scene looks companions up by that index.
    if (names && MMStatsHolder::Instance) names->push_back(entry.playerName);
    if (flags && MMStatsHolder::Instance) flags->push_back(entry.playerFlagSprite);
  }
}

// From a counter of 5 the label shows 5, 4, 3, 2, 1 a second apart, and the launch comes one
// second after the 1, about six seconds in all. The loop stops only at exactly 0, so counter has
// to start at 1 or more.
Routine TDMPlayersHandlerScript::StartCountDown() {
  do {
    co_await WaitSeconds(1);
    if (Label* label = countDown.Get()) label->text = std::to_string(counter) + " Sec.";
    counter -= 1;
    if (SoundHandlerScript* sound = SoundHandlerScript::Insatnce.Get()) sound->TriggerTimerSFX();
  } while (counter != 0);
  co_await WaitSeconds(1);
  Launch();
}

void TDMPlayersHandlerScript::BtnStartOnClick() {
  Launch();
}

void TDMPlayersHandlerScript::Launch() {
  // The button and the countdown both end here, and the flag lets just the first through. It is
  // set even when no hub was found, so the second caller does not log the error again.
  if (isStartClick) return;
  if (MatchLauncherLink* hub = FindObjectImplementing<MatchLauncherLink>())
    hub->TriggerGameplay();
  else
    Log::Error(gameObject().Path() +
               " (TDMPlayersHandlerScript): no menu hub in the scene to launch the match");
  isStartClick = true;
}

}  // namespace tps
