/*
 * Builds both rank boards row by row from one entry list and keeps the player's place on each in
 * the saved settings. SetUserFetchedDataInScroll starts one routine per board; each sorts its list
 * and passes every entry to its Generate method, which makes the row through MakeRow and then
 * rewrites the player's line from the settings. Those settings are the link between the steps: a
 * place has to be stored before the line and the medal that read it are shown. A refresh clears
 * everything at once, but the rows come back only when the delayed EnableBtnRefresh runs.
 */
#include "team/RankSystemHandler.h"

#include <algorithm>

#include "core/SaveKeys.h"
#include "core/links/MenuFlagsLink.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "team/PlayerStatsSetterScript.h"
#include "team/RankLeaderboard.h"

namespace tps {
namespace {

void Show(const GameObjectRef& object, bool active) {
  if (GameObject* o = object.Get()) o->SetActive(active);
}

void ShowAll(const std::vector<GameObjectRef>& objects, bool active) {
  for (const GameObjectRef& object : objects) Show(object, active);
}

// An index outside the list is ignored, so a scene may supply fewer than three medals or
// highlights.
void ShowAt(const std::vector<GameObjectRef>& objects, int index, bool active) {
  if (index >= 0 && index < static_cast<int>(objects.size()))
    Show(objects[static_cast<size_t>(index)], active);
}

void Write(const Ref<Label>& label, std::string text) {
  if (Label* l = label.Get()) l->text = std::move(text);
}

void SetUsable(const Ref<Button>& button, bool usable) {
  if (Button* b = button.Get()) b->interactable = usable;
}

}  // namespace

Ref<RankSystemHandler> RankSystemHandler::Instance;

TPS_REFLECT(RankSystemHandler, Behaviour) {
  using S = RankSystemHandler;
  type.Field("PlayerKillsRank", &S::PlayerKillsRank)
      .Field("scrollViewKillsRank", &S::scrollViewKillsRank)
      .Field("scrollContentKillsRank", &S::scrollContentKillsRank)
      .Field("scrollItemPrefabKillsRank", &S::scrollItemPrefabKillsRank)
      .Field("killsRankHolder", &S::killsRankHolder)
      .Field("loadingKill", &S::loadingKill)
      .Field("PlayerHeadshotRank", &S::PlayerHeadshotRank)
      .Field("scrollViewHeadshotRank", &S::scrollViewHeadshotRank)
      .Field("scrollContentHeadshotRank", &S::scrollContentHeadshotRank)
      .Field("scrollItemPrefabHeadshotRank", &S::scrollItemPrefabHeadshotRank)
      .Field("HeadshotRankHolder", &S::HeadshotRankHolder)
      .Field("loadingHeadshot", &S::loadingHeadshot)
      .Field("networkUnAvailablePanel", &S::networkUnAvailablePanel)
      .Field("errorPanelText", &S::errorPanelText)
      .Field("errorMessages", &S::errorMessages)
      .Field("headshotName", &S::headshotName)
      .Field("headshotCount", &S::headshotCount)
      .Field("headshotFlag", &S::headshotFlag)
      .Field("rankID", &S::rankID)
      .Field("headshotPlayerDataHolder", &S::headshotPlayerDataHolder)
      .Field("headshotRanks", &S::headshotRanks)
      .Field("headshotFlair", &S::headshotFlair)
      .Field("killsName", &S::killsName)
      .Field("killsCount", &S::killsCount)
      .Field("killsFlag", &S::killsFlag)
      .Field("killRankID", &S::killRankID)
      .Field("killPlayerDataHolder", &S::killPlayerDataHolder)
      .Field("killRanks", &S::killRanks)
      .Field("killFlair", &S::killFlair)
      .Field("btnRefresh", &S::btnRefresh)
      .Field("killLimit", &S::killLimit)
      .Field("headshotLimit", &S::headshotLimit)
      .Operation("SetUserFetchedDataInScroll", &S::SetUserFetchedDataInScroll)
      .Operation("SetKillsRank", &S::SetKillsRank)
      .Operation("SetHeadshotsRank", &S::SetHeadshotsRank)
      .Operation("BtnRefreshUserRanks", &S::BtnRefreshUserRanks)
      .Operation("EnableBtnRefresh", &S::EnableBtnRefresh)
      .Operation("TriggerNetworkUnAvaiablePanel", &S::TriggerNetworkUnAvaiablePanel)
      .Operation("GenerateKillsRankItem", &S::GenerateKillsRankItem)
      .Operation("GenerateHeadshotRankItem", &S::GenerateHeadshotRankItem);
}

void RankSystemHandler::Awake() {
  Instance = this;
  // Copied before anything else touches the list, because PlayerKillsRank is later sorted, cleared
  // and replaced, while the leaderboard's first fill needs the scene's own entries in their own
  // order.
  sceneEntries_ = PlayerKillsRank;
  // Two are needed because GenerateHeadshotRankItem shows the message at index 1. Too few is only
  // logged here; that method checks the size again before it reads.
  if (errorMessages.size() < 2)
    Log::Error(Describe() + ": errorMessages holds " + std::to_string(errorMessages.size()) +
               " messages; the rank screen needs at least 2");
}

void RankSystemHandler::SetUserFetchedDataInScroll() {
  // Once a refresh has filled the leaderboard it is the list, with the player's entry as saved now.
  if (RankLeaderboard::IsFilled()) {
    // Feeding comes before reading, so the list taken on the next line already has the player's
    // latest kills and headshots. The scene's entries passed here are not added again, as the
    // board is not empty.
    RankLeaderboard::Feed(sceneEntries_);
    PlayerKillsRank = RankLeaderboard::Entries();
  }
  // The kills board is started first; the headshots board later counts the kills rows to decide
  // whether the player lines may be shown.
  StartRoutine(SetKillsRank());
  StartRoutine(SetHeadshotsRank());
}

Routine RankSystemHandler::SetKillsRank() {
  co_await WaitRealSeconds(0);
  Show(killsRankHolder, true);
  // Sorts the shared list itself, highest kills first. The sort is stable, so two entries with 410
  // kills keep their list order and take separate places, such as 1 and 2.
  std::stable_sort(
      PlayerKillsRank.begin(), PlayerKillsRank.end(),
      [](const PlayerRankInfo& a, const PlayerRankInfo& b) { return a.playerKills > b.playerKills; });
  // Copies: a row's hooks may touch the list.
  const std::vector<PlayerRankInfo> ordered = PlayerKillsRank;
  // Places start at 1, so the entry at index 0 is given place 1. Entries beyond the row limit are
  // still passed on, because the player may be among them.
  for (size_t i = 0; i < ordered.size(); ++i)
    GenerateKillsRankItem(static_cast<int>(i) + 1, ordered[i].playerName, ordered[i].playerFlagID,
                          ordered[i].playerKills, kRowLimit);
  // In a normalized vertical position 1 is the top, so the board opens at first place.
  if (ScrollView* view = scrollViewKillsRank.Get()) view->SetVerticalNormalizedPosition(1);
  SetUsable(btnRefresh, true);
  Show(loadingKill, false);
}

Routine RankSystemHandler::SetHeadshotsRank() {
  // Both boards rank the same entries. This one takes its own copy, so sorting by headshots leaves
  // the kills order alone.
  PlayerHeadshotRank = PlayerKillsRank;
  co_await WaitRealSeconds(0);
  Show(HeadshotRankHolder, true);
  std::stable_sort(
      PlayerHeadshotRank.begin(), PlayerHeadshotRank.end(),
      [](const PlayerRankInfo& a, const PlayerRankInfo& b) { return a.playerHeadshots > b.playerHeadshots; });
  // Iterates over a copy for the same reason as the kills board.
  const std::vector<PlayerRankInfo> ordered = PlayerHeadshotRank;
  for (size_t i = 0; i < ordered.size(); ++i)
    GenerateHeadshotRankItem(static_cast<int>(i) + 1, ordered[i].playerName, ordered[i].playerFlagID,
                             ordered[i].playerHeadshots, kRowLimit);
  if (ScrollView* view = scrollViewHeadshotRank.Get()) view->SetVerticalNormalizedPosition(1);
  Show(loadingHeadshot, false);
}

SpriteRef RankSystemHandler::FlagSprite(int flagID) const {
  // Looked up once: a board asks for a flag two or three times a row.
  if (!flagsOwner_)
    if (auto* found = dynamic_cast<Component*>(FindObjectImplementing<MenuFlagsLink>())) flagsOwner_ = found;
  const auto* menu = dynamic_cast<const MenuFlagsLink*>(flagsOwner_.Get());
  if (!menu) {
    Log::Error(Describe() + ": no main menu hub with the flag list is loaded; rows show no flag");
    return {};
  }
  const std::vector<SpriteRef>& flags = menu->FlagSprites();
  // The id is an index into the hub's list: with 20 flags, 0 to 19 are valid. Anything else is
  // logged and gives an empty sprite, so the row is still built.
  if (flagID < 0 || flagID >= static_cast<int>(flags.size())) {
    Log::Error(Describe() + ": flag id " + std::to_string(flagID) +
               " is not in the menu's flag list (it holds " + std::to_string(flags.size()) + ")");
    return {};
  }
  return flags[static_cast<size_t>(flagID)];
}

// An entry is taken as the player's when both name and flag equal the saved ones; ids play no
// part. The leaderboard's player entry is written from the same two settings, so it matches.
bool RankSystemHandler::IsPlayer(const std::string& name, int flagID) const {
  const SettingsStore& prefs = Prefs();
  return name == prefs.GetString(keys::kPlayerName) && flagID == prefs.GetInt(keys::kSelectedFlagID);
}

int RankSystemHandler::RowCount(const GameObjectRef& container) {
  const GameObject* rows = container.Get();
  if (!rows) return 0;
  // Rows from before a refresh can still be among the children while their destruction is pending,
  // so they are left out of the count.
  return static_cast<int>(std::count_if(rows->children().begin(), rows->children().end(),
                                        [](const auto& row) { return !row->IsDestroyPending(); }));
}

// Steps 2-5 of a row: the copy of the board's row named after its place, its data, the player's place
// stored under `placeKey` when the entry is theirs, and the medal and highlight of places 1-3.
void RankSystemHandler::MakeRow(const GameObjectRef& prefab, const GameObjectRef& container, int itemNumber,
                                const std::string& playerName, int playerFlagID, int count,
                                std::string_view placeKey) {
  // Stays null when the prefab is missing or its copy has no setter script. The steps that fill
  // the row are then skipped.
  PlayerStatsSetterScript* setter = nullptr;
  if (const GameObject* original = prefab.Get()) {
    GameObject* row = Instantiate(*original, container.Get());
    row->name = "Rank_" + std::to_string(itemNumber);
    row->SetActive(true);
    setter = row->GetComponent<PlayerStatsSetterScript>();
  }
  if (setter) setter->SetPlayerData(itemNumber, playerName, FlagSprite(playerFlagID), count);
  // Does not depend on the row: the player's place is stored even when no row could be made.
  if (IsPlayer(playerName, playerFlagID)) Prefs().SetInt(placeKey, itemNumber);
  if (setter) {
    // All medals go off first, so whatever the prefab had switched on, only the one for this place
    // can show. Place 2 lights index 1; from place 4 on there is none.
    ShowAll(setter->icons, false);
    if (itemNumber >= 1 && itemNumber <= 3) {
      ShowAt(setter->icons, itemNumber - 1, true);
      ShowAt(setter->flairs, itemNumber - 1, true);
    }
  }
}

void RankSystemHandler::ShowPlayerMedal(std::string_view placeKey, const GameObjectRef& flair,
                                        const std::vector<GameObjectRef>& medals) {
  // Works from the stored place, not from the row just made, so it must run after MakeRow. It only
  // switches things on; hiding them again is left to BtnRefreshUserRanks.
  if (const int r = Prefs().GetInt(placeKey); r >= 1 && r <= 3) {
    Show(flair, true);
    ShowAt(medals, r - 1, true);
  }
}

void RankSystemHandler::GenerateKillsRankItem(int itemNumber, std::string playerName, int playerFlagID,
                                              int playerKills, int limit) {
  // `killLimit` counts the rows made so far. With a limit of 99, counts 0 to 99 each make a row,
  // and the 101st entry finds 100 and stops here.
  if (killLimit > limit) {
    // Beyond the last row the player's place is still recorded, so someone in place 150 sees 150
    // on their line although the board has no row for them.
    if (IsPlayer(playerName, playerFlagID)) Prefs().SetInt(keys::kPlayerKillRank, itemNumber);
    ShowKillsPlayerLine();
    return;
  }
  ++killLimit;
  MakeRow(scrollItemPrefabKillsRank, scrollContentKillsRank, itemNumber, playerName, playerFlagID,
          playerKills, keys::kPlayerKillRank);
  // Comes after MakeRow, which may just have stored a new place for the player.
  ShowKillsPlayerLine();
  ShowPlayerMedal(keys::kPlayerKillRank, killFlair, killRanks);
}

void RankSystemHandler::GenerateHeadshotRankItem(int itemNumber, std::string playerName, int playerFlagID,
                                                 int playerKills, int limit) {
  // Same counting as the kills board, but with a counter of its own, so one board filling up does
  // not stop the other.
  if (headshotLimit > limit) {
    ShowHeadshotsPlayerLine();
    return;
  }
  ++headshotLimit;
  MakeRow(scrollItemPrefabHeadshotRank, scrollContentHeadshotRank, itemNumber, playerName, playerFlagID,
          playerKills, keys::kPlayerHeadshotRank);
  ShowHeadshotsPlayerLine();
  ShowPlayerMedal(keys::kPlayerHeadshotRank, headshotFlair, headshotRanks);
  // The player lines of both boards depend on the kills board having at least three live rows. A
  // missing kills container counts as 0 rows and leads to the error panel.
  if (RowCount(scrollContentKillsRank) >= 3) {
    Show(killPlayerDataHolder, true);
    Show(headshotPlayerDataHolder, true);
  } else {
    if (errorMessages.size() >= 2) Write(errorPanelText, errorMessages[1]);
    Show(networkUnAvailablePanel, true);
  }
}

void RankSystemHandler::ShowKillsPlayerLine() {
  // Every value comes from the saved settings rather than from the list, so the line is filled
  // even when the player has no entry on the board.
  const SettingsStore& prefs = Prefs();
  Write(killsName, prefs.GetString(keys::kPlayerName));
  Write(killsCount, std::to_string(prefs.GetInt(keys::kPlayerKills)));
  if (Image* flag = killsFlag.Get()) flag->sprite = FlagSprite(prefs.GetInt(keys::kSelectedFlagID));
  Write(killRankID, std::to_string(prefs.GetInt(keys::kPlayerKillRank)));
}

void RankSystemHandler::ShowHeadshotsPlayerLine() {
  const SettingsStore& prefs = Prefs();
  Write(headshotName, prefs.GetString(keys::kPlayerName));
  Write(headshotCount, std::to_string(prefs.GetInt(keys::kPlayerHeadshots)));
  if (Image* flag = headshotFlag.Get()) flag->sprite = FlagSprite(prefs.GetInt(keys::kSelectedFlagID));
  Write(rankID, std::to_string(prefs.GetInt(keys::kPlayerHeadshotRank)));
}

void RankSystemHandler::BtnRefreshUserRanks() {
  // Without this reset a full board would stay empty after a refresh: its counter stands at 100,
  // already above the limit of 99.
  killLimit = 0;
  headshotLimit = 0;
  // The method is named by a string, so renaming EnableBtnRefresh means changing this text too.
  Invoke("EnableBtnRefresh", kRefreshLock);
  SetUsable(btnRefresh, false);
  // The player's medals and highlights have to be hidden here, since the build only ever switches
  // them on. A player who fell from place 2 to 8 would otherwise keep the old medal.
  Show(headshotFlair, false);
  Show(killFlair, false);
  ShowAll(killRanks, false);
  ShowAll(headshotRanks, false);
  for (const GameObjectRef& container : {scrollContentKillsRank, scrollContentHeadshotRank})
    if (const GameObject* rows = container.Get())
      for (const auto& row : rows->children()) Destroy(row.get());
  PlayerKillsRank.clear();
  PlayerHeadshotRank.clear();
  Show(killsRankHolder, false);
  Show(HeadshotRankHolder, false);
  Show(killPlayerDataHolder, false);
  Show(headshotPlayerDataHolder, false);
  Show(networkUnAvailablePanel, false);
  // The loading signs stay up through the lock; each board's routine hides its own once its rows
  // are made.
  Show(loadingHeadshot, true);
  Show(loadingKill, true);
  // The emptied list is refilled from the leaderboard when the lock ends.
  RankLeaderboard::Feed(sceneEntries_);
  // Tells EnableBtnRefresh that a refresh is waiting for its rows. Without it the end of the lock
  // would only free the button and leave both boards empty.
  rebuildWhenUnlocked_ = true;
}

void RankSystemHandler::EnableBtnRefresh() {
  SetUsable(btnRefresh, true);
  // A call with no refresh waiting just makes the button usable and leaves the boards as they are.
  if (!rebuildWhenUnlocked_) return;
  // Cleared before the rebuild, so one refresh leads to one rebuild even if this method is called
  // again.
  rebuildWhenUnlocked_ = false;
  PlayerKillsRank = RankLeaderboard::Entries();
  SetUserFetchedDataInScroll();
}

// Swaps both boards for the panel but leaves its text as it is. Rows and counters are kept, and a
// later refresh hides the panel again.
void RankSystemHandler::TriggerNetworkUnAvaiablePanel() {
  Show(networkUnAvailablePanel, true);
  Show(HeadshotRankHolder, false);
  Show(killsRankHolder, false);
}

}  // namespace tps
