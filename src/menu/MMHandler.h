#pragma once
#include <string>
#include <vector>

#include "core/links/MatchLauncherLink.h"
#include "core/links/MenuFlagsLink.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Sprite.h"

namespace tps {

class Image;
class Label;
class MMStatsHolder;
class Slider;
class SoundHandlerScript;

/// The main menu's hub: owns the list of menu screens (a screen id is an index into `screen`) and moves
/// between them on Play, Next and Back, restores the audio and look settings and the player's labels
/// each time it is activated, and starts the load of a mission. It always asks which screen is active
/// rather than keeping a record, since tutorials and panels also switch screens.
class MMHandler : public Behaviour, public MatchLauncherLink, public MenuFlagsLink {
  TPS_TYPE(MMHandler)
 public:
  enum Screen {
    kHome = 0,
    kModeSelection = 1,
    kSoloLevels = 2,
    kSettings = 3,
    kPlayerConfiguration = 4,
    kProfile = 5,
    kFreeCoins = 6,
    kMultiEnvironment = 7,
    kLobby = 8,
    kRankBoards = 9,
    kQuitConfirmation = 11,
  };

  /// The live hub, for the profile and flag screens, the lobby and the rank boards.
  static Ref<MMHandler> instance;

  std::vector<GameObjectRef> screen;
  GameObjectRef logo;
  Ref<Label> coinsCounter, coinText, coinTextProfile;
  Ref<Label> playerKills, playerHeadshots;
  Ref<Label> playerNameTag;
  std::vector<SpriteRef> playerIcons;
  Ref<Image> playerMIcon, playerProfileIcon;
  std::vector<SpriteRef> flagsSprites;
  const std::vector<SpriteRef>& FlagSprites() const override { return flagsSprites; }
  Ref<Image> selectedPlayerFlag, profileFlag;
  std::vector<SpriteRef> flagsSprites_;
  std::vector<std::string> flagsName;
  std::vector<GameObjectRef> btnFlags;
  std::vector<GameObjectRef> selectedImage;
  Ref<Image> mmFlagImage;
  Ref<Label> flagNameT;
  int selectedFlagID = 0;
  GameObjectRef languageSelectionScreen;
  Ref<AudioSource> bgSource, sfxSource;
  Ref<Slider> musicSlider, sfxSlider, sensitivityHandler;
  Ref<MMStatsHolder> msh;
  GameObjectRef arrow;
  std::string rateUsLink, moreGameLink;
  GameObjectRef DailyReward_pnl, DailyReward_Particals, DailyReward_Camera, DailyReward_Canvas;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void OnBtnPlayClick();
  void OnTriggerModeSelectionNext();
  void BtnTriggerModeSelectionScreen();
  void TryMultiplayerMode();
  void BtnOnBackClick();

  void BtnHomeClick();
  void BtnOnMapClick();
  void BtnOnSettingClick();
  void BtnOnWeaponStoreClick();
  void BtnOnPlayerProfileIconClick();
  void BtnOnFreeCoinsClick();
  void BtnOnRankClick();

  void yes_fn();
  void no_fn();
  void BtnOnQuit();
  void BtnOnRateUSClick();
  void BtnOnMoreGameClick();
  void SetMusic(float value);
  void SetSound(float value);
  void AdjustSensitivity(float value);
  void BtnOnLanguageFlagClick(int flagID);
  void OnEnvClick(int env_ID);
  void BtnOnDemoEnvSelection();
  void TriggerMMProfileT();
  void DailyReward_fn();

  void BtnBackSFX();
  void BtnForwardSFX();
  void BtnStoreSFX();
  void BtnAdCoinSFX();
  void BtnYesSFX();
  void BtnNoSFX();
  void BtnNormalSFX();
  void BtnLevelClicklSFX();
  void BtnEnvClickSFX();
  void BtnOnMusicClick() {}
  void BtnOnStoreClick() {}
  void BtnOnRewardedVideoButtonClick() {}

  void TriggerGameplay() override;
  void UpdatedMMPlayerFlag();
  void SetPlayerMIcon();
  void TriggerApperingSFX();
  void TriggerAds(int sceneID);
  void loadScene();

  /// True when screen `id` exists and is active.
  bool IsScreenActive(int id) const;

 private:
  void SetScreen(int id, bool active);
  void DeactivateAllScreens();
  /// The shared rule of the opening buttons: nothing when the screen already shows, nor while the lobby
  /// (a paid match about to start) shows.
  bool OpenScreen(int id);
  void ShowLogo(bool shown);
  void StoreAnalytic(const std::string& text);
  void StartSoloMission();
  /// Charges the team-match entry fee; false when the balance cannot pay it.
  bool TakeEntryFee();
};

}  // namespace tps
