#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"
#include "team/PlayerRankInfo.h"

namespace tps {

class Button;
class Image;
class Label;
class ScrollView;

/// The rank screen of the main menu: a kills board and a headshots board built from one list of
/// entries, each at most 100 rows since the last refresh, medals and highlights on places 1-3, and under
/// each the player's own line with the place stored for them ("PlayerKillRank", "PlayerHeadshotRank").
///
/// The list starts as the scene's entries. A refresh empties both boards and, when its 5 s lock ends,
/// builds them again from the device's leaderboard (RankLeaderboard): the scene's entries plus the
/// player's own, kept current from the saved name, flag, kills and headshots. Once the leaderboard has
/// been filled, every build reads it, so the player's place is real and moves as they play.
class RankSystemHandler : public Behaviour {
  TPS_TYPE(RankSystemHandler)
 public:
  static Ref<RankSystemHandler> Instance;

  std::vector<PlayerRankInfo> PlayerKillsRank;
  Ref<ScrollView> scrollViewKillsRank;
  GameObjectRef scrollContentKillsRank;
  GameObjectRef scrollItemPrefabKillsRank;
  GameObjectRef killsRankHolder;
  GameObjectRef loadingKill;
  std::vector<PlayerRankInfo> PlayerHeadshotRank;
  Ref<ScrollView> scrollViewHeadshotRank;
  GameObjectRef scrollContentHeadshotRank;
  GameObjectRef scrollItemPrefabHeadshotRank;
  GameObjectRef HeadshotRankHolder;
  GameObjectRef loadingHeadshot;
  GameObjectRef networkUnAvailablePanel;
  Ref<Label> errorPanelText;
  std::vector<std::string> errorMessages;
  Ref<Label> headshotName;
  Ref<Label> headshotCount;
  Ref<Image> headshotFlag;
  Ref<Label> rankID;
  GameObjectRef headshotPlayerDataHolder;
  std::vector<GameObjectRef> headshotRanks;
  GameObjectRef headshotFlair;
  Ref<Label> killsName;
  Ref<Label> killsCount;
  Ref<Image> killsFlag;
  Ref<Label> killRankID;
  GameObjectRef killPlayerDataHolder;
  std::vector<GameObjectRef> killRanks;
  GameObjectRef killFlair;
  Ref<Button> btnRefresh;
  int killLimit = 0;
  int headshotLimit = 0;

  /// Rows each board makes: places up to kRowLimit + 1 (the limit passed is 99, a row is made while the
  /// count is not above it).
  static constexpr int kRowLimit = 99;
  static constexpr double kRefreshLock = 5;

  void Awake() override;

  void SetUserFetchedDataInScroll();
  Routine SetKillsRank();
  Routine SetHeadshotsRank();
  void BtnRefreshUserRanks();
  void EnableBtnRefresh();
  void TriggerNetworkUnAvaiablePanel();
  void GenerateKillsRankItem(int itemNumber, std::string playerName, int playerFlagID, int playerKills,
                             int limit);
  void GenerateHeadshotRankItem(int itemNumber, std::string playerName, int playerFlagID, int playerKills,
                                int limit);

 private:
  SpriteRef FlagSprite(int flagID) const;
  bool IsPlayer(const std::string& name, int flagID) const;
  void MakeRow(const GameObjectRef& prefab, const GameObjectRef& container, int itemNumber,
               const std::string& playerName, int playerFlagID, int count, std::string_view placeKey);
  void ShowPlayerMedal(std::string_view placeKey, const GameObjectRef& flair,
                       const std::vector<GameObjectRef>& medals);
  void ShowKillsPlayerLine();
  void ShowHeadshotsPlayerLine();
  static int RowCount(const GameObjectRef& container);

  /// The scene's entries as the scene gave them, for the leaderboard's first fill.
  std::vector<PlayerRankInfo> sceneEntries_;
  bool rebuildWhenUnlocked_ = false;
  /// The menu hub that holds the flag list.
  mutable Ref<Component> flagsOwner_;
};

}  // namespace tps
