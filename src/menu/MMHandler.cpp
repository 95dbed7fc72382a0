/*
 * Runs the main menu as a set of screens held in one list and addressed by index. Play, Next and
 * Back look at which screen is active to decide where to go, while the opening buttons go through
 * OpenScreen, which closes everything else first. The chosen mode, environment and level live in
 * the shared MMStatsHolder, and player choices live in the saved settings. OnEnable reads those
 * settings back into labels, sliders, sounds and pictures each time the menu appears. A mission
 * starts by loading the chosen environment's scene and switching to it after a short delay.
 */
#include "menu/MMHandler.h"

#include <glm/vec3.hpp>

#include "audio/SoundHandlerScript.h"
#include "core/MMStatsHolder.h"
#include "core/SaveKeys.h"
#include "menu/EnvSelectionScript.h"
#include "menu/LevelSelectionHandler.h"
#include "menu/MenuLists.h"
#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/services/AdService.h"
#include "platform/services/DailyRewardCalendar.h"
#include "platform/services/LoadingScreenLoader.h"
#include "platform/services/RatePrompt.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toast.h"
#include "services/AdsWrapperScript.h"

namespace tps {

Ref<MMHandler> MMHandler::instance;

TPS_REFLECT(MMHandler, Behaviour) {
  using H = MMHandler;
  type.Field("screen", &H::screen)
      .Field("logo", &H::logo)
      .Field("coinsCounter", &H::coinsCounter)
      .Field("coinText", &H::coinText)
      .Field("coinTextProfile", &H::coinTextProfile)
      .Field("playerKills", &H::playerKills)
      .Field("playerHeadshots", &H::playerHeadshots)
      .Field("playerNameTag", &H::playerNameTag)
      .Field("playerIcons", &H::playerIcons)
      .Field("playerMIcon", &H::playerMIcon)
      .Field("playerProfileIcon", &H::playerProfileIcon)
      .Field("flagsSprites", &H::flagsSprites)
      .Field("selectedPlayerFlag", &H::selectedPlayerFlag)
      .Field("profileFlag", &H::profileFlag)
      .Field("flagsSprites_", &H::flagsSprites_)
      .Field("flagsName", &H::flagsName)
      .Field("btnFlags", &H::btnFlags)
      .Field("selectedImage", &H::selectedImage)
      .Field("mmFlagImage", &H::mmFlagImage)
      .Field("flagNameT", &H::flagNameT)
      .Field("selectedFlagID", &H::selectedFlagID)
      .Field("languageSelectionScreen", &H::languageSelectionScreen)
      .Field("bgSource", &H::bgSource)
      .Field("sfxSource", &H::sfxSource)
      .Field("musicSlider", &H::musicSlider)
      .Field("sfxSlider", &H::sfxSlider)
      .Field("sensitivityHandler", &H::sensitivityHandler)
      .Field("msh", &H::msh)
      .Field("arrow", &H::arrow)
      .Field("rateUsLink", &H::rateUsLink)
      .Field("moreGameLink", &H::moreGameLink)
      .Field("DailyReward_pnl", &H::DailyReward_pnl)
      .Field("DailyReward_Particals", &H::DailyReward_Particals)
      .Field("DailyReward_Camera", &H::DailyReward_Camera)
      .Field("DailyReward_Canvas", &H::DailyReward_Canvas);
  type.Operation("OnBtnPlayClick", &H::OnBtnPlayClick)
      .Operation("OnTriggerModeSelectionNext", &H::OnTriggerModeSelectionNext)
      .Operation("BtnTriggerModeSelectionScreen", &H::BtnTriggerModeSelectionScreen)
      .Operation("TryMultiplayerMode", &H::TryMultiplayerMode)
      .Operation("BtnOnBackClick", &H::BtnOnBackClick)
      .Operation("BtnHomeClick", &H::BtnHomeClick)
      .Operation("BtnOnMapClick", &H::BtnOnMapClick)
      .Operation("BtnOnSettingClick", &H::BtnOnSettingClick)
      .Operation("BtnOnWeaponStoreClick", &H::BtnOnWeaponStoreClick)
      .Operation("BtnOnPlayerProfileIconClick", &H::BtnOnPlayerProfileIconClick)
      .Operation("BtnOnFreeCoinsClick", &H::BtnOnFreeCoinsClick)
      .Operation("BtnOnRankClick", &H::BtnOnRankClick)
      .Operation("yes_fn", &H::yes_fn)
      .Operation("no_fn", &H::no_fn)
      .Operation("BtnOnQuit", &H::BtnOnQuit)
      .Operation("BtnOnRateUSClick", &H::BtnOnRateUSClick)
      .Operation("BtnOnMoreGameClick", &H::BtnOnMoreGameClick)
      .Operation("SetMusic", &H::SetMusic)
      .Operation("SetSound", &H::SetSound)
      .Operation("AdjustSensitivity", &H::AdjustSensitivity)
      .Operation("BtnOnLanguageFlagClick", &H::BtnOnLanguageFlagClick)
      .Operation("OnEnvClick", &H::OnEnvClick)
      .Operation("BtnOnDemoEnvSelection", &H::BtnOnDemoEnvSelection)
      .Operation("TriggerMMProfileT", &H::TriggerMMProfileT)
      .Operation("DailyReward_fn", &H::DailyReward_fn)
      .Operation("BtnBackSFX", &H::BtnBackSFX)
      .Operation("BtnForwardSFX", &H::BtnForwardSFX)
      .Operation("BtnStoreSFX", &H::BtnStoreSFX)
      .Operation("BtnAdCoinSFX", &H::BtnAdCoinSFX)
      .Operation("BtnYesSFX", &H::BtnYesSFX)
      .Operation("BtnNoSFX", &H::BtnNoSFX)
      .Operation("BtnNormalSFX", &H::BtnNormalSFX)
      .Operation("BtnLevelClicklSFX", &H::BtnLevelClicklSFX)
      .Operation("BtnEnvClickSFX", &H::BtnEnvClickSFX)
      .Operation("BtnOnMusicClick", &H::BtnOnMusicClick)
      .Operation("BtnOnStoreClick", &H::BtnOnStoreClick)
      .Operation("BtnOnRewardedVideoButtonClick", &H::BtnOnRewardedVideoButtonClick)
      .Operation("TriggerGameplay", &H::TriggerGameplay)
      .Operation("UpdatedMMPlayerFlag", &H::UpdatedMMPlayerFlag)
      .Operation("SetPlayerMIcon", &H::SetPlayerMIcon)
      .Operation("TriggerApperingSFX", &H::TriggerApperingSFX)
      .Operation("TriggerAds", &H::TriggerAds)
      .Operation("loadScene", &H::loadScene);
}

void MMHandler::Awake() {
  // The first hub to wake keeps the place; a later one does not replace it while it is set.
  // CountrySelectionScreenHandler reaches the menu through this reference.
  if (!instance) instance = this;
  RatePrompt::SetStoreLink(rateUsLink);
  if (playerNameTag) playerNameTag->text = Prefs().GetString(keys::kPlayerName);
  // Falls back to a search when the holder has not announced itself. The search may find nothing
  // too, so code using msh tests it and, where a mode is needed, takes 0.
  msh = MMStatsHolder::Instance ? MMStatsHolder::Instance
                                : Ref<MMStatsHolder>(FindObjectOfType<MMStatsHolder>());
  SetPlayerMIcon();
}

void MMHandler::OnEnable() {
  SettingsStore& prefs = Prefs();
  RatePrompt::ShowIfDue();

  // The sources are looked up by tag at every enable, which replaces whatever the fields held. A
  // missing tagged object leaves the field null, and the volume code below skips it.
  GameObject* bg = FindWithTag("BGSource");
  GameObject* sfx = FindWithTag("SFXSource");
  bgSource = bg ? bg->GetComponent<AudioSource>() : nullptr;
  sfxSource = sfx ? sfx->GetComponent<AudioSource>() : nullptr;

  SetText(playerKills, std::to_string(prefs.GetInt(keys::kPlayerKills)));
  SetText(playerHeadshots, std::to_string(prefs.GetInt(keys::kPlayerHeadshots)));

  // A stored 0 is taken as "never set": the scene's volumes stay.
  if (float music = prefs.GetFloat(keys::kMusic); music > 0) {
    if (bgSource) bgSource->SetVolume(music);
    // Set without notifying, so that showing the stored value is not taken for the player moving
    // the slider.
    if (musicSlider) musicSlider->SetValueWithoutNotify(music);
  }
  if (float sound = prefs.GetFloat(keys::kSound); sound > 0) {
    if (sfxSource) sfxSource->SetVolume(sound);
    if (sfxSlider) sfxSlider->SetValueWithoutNotify(sound);
    if (auto* voices = FindObjectOfType<SoundHandlerScript>()) voices->ApplyEffectsVolume(sound);
  }

  UpdatedMMPlayerFlag();
  // Reuses the click handler to mark the saved language, so the menu also plays the forward cue
  // and writes the same id back when it opens.
  BtnOnLanguageFlagClick(prefs.GetInt(keys::kLanguageID));
  const std::string coins = std::to_string(prefs.GetInt(keys::kHaveCoins));
  SetText(coinsCounter, coins);
  // Brings time back to normal if it was slowed or stopped before the menu came up; a scale of 1
  // or more is left alone.
  if (Time::timeScale() < 1) Time::SetTimeScale(1);
  if (auto* sound = FindObjectOfType<SoundHandlerScript>()) {
    sound->TriggerMMSelectionBG();
    // The menu music starts at its own level; the player's volume, when set, stays what they chose.
    if (float music = prefs.GetFloat(keys::kMusic); music > 0 && bgSource) bgSource->SetVolume(music);
  }
  if (sensitivityHandler) sensitivityHandler->SetValueWithoutNotify(prefs.GetFloat(keys::kSensitivity));
  SetText(coinText, coins);
  SetText(coinTextProfile, coins);

  // Owning more than 10000 coins sets the flag for good: 10000 exactly does not, 10001 does, and
  // spending the coins later does not clear it. LoadoutButtons reads this flag to show its team
  // match button.
  if (prefs.GetInt(keys::kIsTDMT) == 0 && prefs.GetInt(keys::kHaveCoins) > 10000)
    prefs.SetInt(keys::kIsTDMT, 1);

  // Names and flags of both teams are emptied, so entries from a match played earlier do not
  // linger in the shared holder.
  if (msh) {
    msh->TeamANames.clear();
    msh->TeamAFlagSprites.clear();
    msh->TeamBFlagSprites.clear();
    msh->TeamBNames.clear();
  }
  StoreAnalytic("Main Menu");
  if (AdsWrapperScript::Instance) AdsWrapperScript::Instance->ShowBanner();
  if (auto* sound = FindObjectOfType<SoundHandlerScript>(); sound && sound->danceMusicSource)
    sound->danceMusicSource->Stop();
}

void MMHandler::Update() {
  if (!DailyReward_Canvas) return;
  // The particles and camera copy the canvas every frame, so closing the canvas by whatever route
  // also turns them off. activeInHierarchy makes a hidden parent count as closed.
  const bool open = DailyReward_Canvas->activeInHierarchy();
  if (DailyReward_Particals) DailyReward_Particals->SetActive(open);
  if (DailyReward_Camera) DailyReward_Camera->SetActive(open);
}

// Play, Next and Back. The first case that matches the active screen runs.

void MMHandler::OnBtnPlayClick() {
  // The lobby has taken the fee: it leaves only by starting the match (its start button or countdown).
  if (IsScreenActive(kLobby)) return;
  // Without a holder the mode counts as 0, solo. From home, with that mode, the first press opens
  // the player configuration, the second the solo levels and the third starts the mission.
  const int mode = msh ? msh->selectedMode : 0;
  if (IsScreenActive(kModeSelection)) {
    // Play goes from the mode screen to the configuration, whereas OnTriggerModeSelectionNext goes
    // straight on to the levels or environments. A mode other than 0 or 1 leaves the screen as it
    // is.
    if (mode == 0 || mode == 1) {
      SetScreen(kModeSelection, false);
      SetScreen(kPlayerConfiguration, true);
      TriggerApperingSFX();
    }
    TriggerAds(0);
  } else if (IsScreenActive(kSoloLevels)) {
    StartSoloMission();
    TriggerApperingSFX();
    StoreAnalytic("Solo Clicked");
    TriggerAds(1);
  } else if (IsScreenActive(kMultiEnvironment)) {
    // The lobby opens only once the fee is taken. On a refusal the environment screen stays, and
    // AmountTDMReduct shows its own notice there.
    if (TakeEntryFee()) {
      SetScreen(kMultiEnvironment, false);
      SetScreen(kLobby, true);
      TriggerApperingSFX();
      TriggerAds(1);
    }
  } else if (!IsScreenActive(kPlayerConfiguration)) {
    // Reached from a screen with no case of its own, such as home or settings. Which one it was is
    // not known here, so all are closed before the configuration opens.
    DeactivateAllScreens();
    SetScreen(kPlayerConfiguration, true);
    TriggerApperingSFX();
    TriggerAds(0);
    StoreAnalytic("On Play Click");
  } else if (mode == 0 || mode == 1) {
    // The mode was chosen on an earlier visit or is still the default, so the mode screen is
    // skipped. A mode other than 0 or 1 changes nothing.
    SetScreen(kPlayerConfiguration, false);
    SetScreen(mode == 0 ? kSoloLevels : kMultiEnvironment, true);
    TriggerApperingSFX();
    TriggerAds(1);
  }
  ShowLogo(false);
}

void MMHandler::OnTriggerModeSelectionNext() {
  const int mode = msh ? msh->selectedMode : 0;
  if (IsScreenActive(kModeSelection)) {
    // Both outcomes lie one step past the mode screen: 0 leads to the solo levels, 1 to the team
    // environments.
    if (mode == 0 || mode == 1) {
      SetScreen(kModeSelection, false);
      SetScreen(mode == 0 ? kSoloLevels : kMultiEnvironment, true);
      TriggerApperingSFX();
      StoreAnalytic(mode == 0 ? "Solo Clicked" : "Multi Mode Clicked");
    } else {
      // Free for all can be chosen but leads nowhere yet: say so rather than stay silent.
      Toast::Show("Free for all is not open yet: choose solo or multi mode");
    }
    TriggerAds(0);
  } else if (IsScreenActive(kMultiEnvironment)) {
    // Charges the same fee as Play does from this screen. The environment screen closes after the
    // payment, so one visit is charged once.
    if (TakeEntryFee()) {
      SetScreen(kMultiEnvironment, false);
      SetScreen(kLobby, true);
      TriggerApperingSFX();
    }
  } else if (IsScreenActive(kSoloLevels)) {
    StartSoloMission();
    TriggerApperingSFX();
  }
}

void MMHandler::BtnTriggerModeSelectionScreen() {
  // The check stops a press made elsewhere from opening the mode screen on top of another one.
  if (!IsScreenActive(kPlayerConfiguration)) return;
  SetScreen(kPlayerConfiguration, false);
  SetScreen(kModeSelection, true);
  StoreAnalytic("On Player Configuration Next Click");
}

void MMHandler::TryMultiplayerMode() {
  // The shortcut skips the mode screen, so it has to make that screen's choice itself. The
  // environment goes back to the first one, whatever was picked before.
  if (msh) {
    msh->selectedMode = 1;
    msh->selectedEnvID = 0;
  }
  SetScreen(kPlayerConfiguration, false);
  SetScreen(kMultiEnvironment, true);
  TriggerApperingSFX();
}

void MMHandler::BtnOnBackClick() {
  struct Step {
    int from, to;
  };
  // The first row whose screen is active is used and the search ends there, so one press goes back
  // one step. The lobby has no row: once the fee is paid, Back plays its sound and nothing else.
  static constexpr Step kBack[] = {{kPlayerConfiguration, kHome},
                                   {kModeSelection, kPlayerConfiguration},
                                   {kSoloLevels, kModeSelection},
                                   {kMultiEnvironment, kModeSelection},
                                   {kProfile, kHome},
                                   {kHome, kQuitConfirmation}};
  for (const Step& step : kBack) {
    if (!IsScreenActive(step.from)) continue;
    // The quit question opens over the home screen.
    if (step.from != kHome) SetScreen(step.from, false);
    SetScreen(step.to, true);
    break;
  }
  if (SoundHandlerScript::Insatnce) SoundHandlerScript::Insatnce->TriggerBackSFX();
}

// The opening buttons.

void MMHandler::BtnHomeClick() {
  // Leaves before the click cue, so pressing home while already there is silent.
  if (IsScreenActive(kHome)) return;
  if (auto* sound = FindObjectOfType<SoundHandlerScript>()) sound->BtnClickSFX(0);
  OpenScreen(kHome);
}

void MMHandler::BtnOnMapClick() {
  OpenScreen(kModeSelection);
}
void MMHandler::BtnOnSettingClick() {
  OpenScreen(kSettings);
}
// Opens the same screen that Play opens from home, so a press on Play from here carries on to the
// levels or environments.
void MMHandler::BtnOnWeaponStoreClick() {
  OpenScreen(kPlayerConfiguration);
}
void MMHandler::BtnOnPlayerProfileIconClick() {
  OpenScreen(kProfile);
}
void MMHandler::BtnOnFreeCoinsClick() {
  OpenScreen(kFreeCoins);
}
void MMHandler::BtnOnRankClick() {
  OpenScreen(kRankBoards);
}

bool MMHandler::OpenScreen(int id) {
  // All refusals come before anything is closed, since closing first would leave the menu blank.
  // An open lobby blocks every screen change made this way, because its fee is already paid.
  if (id >= static_cast<int>(screen.size()) || IsScreenActive(id) || IsScreenActive(kLobby)) return false;
  DeactivateAllScreens();
  SetScreen(id, true);
  // The logo belongs to home alone; the other screens opened through here hide it.
  ShowLogo(id == kHome);
  TriggerApperingSFX();
  return true;
}

void MMHandler::yes_fn() {
  Device::Quit();
}
void MMHandler::no_fn() {
  // Home stayed active under the question, so hiding the question is enough to return to it.
  SetScreen(kQuitConfirmation, false);
}
void MMHandler::BtnOnQuit() {
  Device::Quit();
}
void MMHandler::BtnOnRateUSClick() {
  Toast::OpenLink(rateUsLink);
}
void MMHandler::BtnOnMoreGameClick() {
  Toast::OpenLink(moreGameLink);
}

void MMHandler::SetMusic(float value) {
  // Saved as well as applied, because OnEnable sets the volume again from the saved value at the
  // next visit.
  Prefs().SetFloat(keys::kMusic, value);
  if (bgSource) bgSource->SetVolume(value);
}

void MMHandler::SetSound(float value) {
  Prefs().SetFloat(keys::kSound, value);
  if (sfxSource) sfxSource->SetVolume(value);
  // The tagged source is only one of the effect players; the sound manager is given the same value
  // so that both stay level.
  if (auto* voices = FindObjectOfType<SoundHandlerScript>()) voices->ApplyEffectsVolume(value);
}

void MMHandler::AdjustSensitivity(float value) {
  Prefs().SetFloat(keys::kSensitivity, value);
}

void MMHandler::BtnOnLanguageFlagClick(int flagID) {
  BtnForwardSFX();
  Prefs().SetInt(keys::kLanguageID, flagID);
  // Every flag is resized, so the one chosen before shrinks back without being remembered. With
  // flagID 2, the third flag gets scale 1.5 and the others 1.075269.
  for (int i = 0; i < static_cast<int>(btnFlags.size()); ++i) {
    const bool chosen = i == flagID;
    if (btnFlags[i]) btnFlags[i]->transform.localScale = glm::vec3(chosen ? 1.5f : 1.075269f);
    if (GameObject* marker = At(selectedImage, i)) marker->SetActive(chosen);
  }
  // An id with no entry in a list leaves that name or picture as it was.
  if (const std::string* name = AtPtr(flagsName, flagID); name && flagNameT) flagNameT->text = *name;
  if (const SpriteRef* flag = AtPtr(flagsSprites_, flagID); flag && mmFlagImage)
    mmFlagImage->overrideSprite = *flag;
  selectedFlagID = flagID;
}

void MMHandler::OnEnvClick(int env_ID) {
  // The index is used later by TriggerGameplay to pick the scene name.
  if (msh) msh->selectedEnvID = env_ID;
}

void MMHandler::BtnOnDemoEnvSelection() {
  if (msh) msh->selectedLevelID = 0;
  Prefs().SetInt(keys::kMMTutorial, 1);
}

void MMHandler::TriggerMMProfileT() {
  // Runs once per save: the stored value goes from 0 to 1 below. While it is still 0, picking a
  // country flag also leads on to the language panel.
  if (Prefs().GetInt(keys::kMMT) != 0) return;
  if (arrow) arrow->SetActive(true);
  BtnOnPlayerProfileIconClick();
  Prefs().SetInt(keys::kMMT, 1);
}

void MMHandler::DailyReward_fn() {
  if (auto* sound = FindObjectOfType<SoundHandlerScript>()) sound->BtnClickSFX(2);
  // Update goes on to match the particles and camera to DailyReward_Canvas, so they stay on only
  // while that canvas is showing.
  for (const GameObjectRef& part : {DailyReward_pnl, DailyReward_Particals, DailyReward_Camera})
    if (part) part->SetActive(true);
  DailyRewardCalendar::Open();
}

// Sound cues: each looks the sound manager up and is silent without one.

namespace {
// Takes a pointer to a SoundHandlerScript method that needs no arguments, so the cue methods below
// share one lookup and one null check.
template <class Cue>
void PlayCue(Cue cue) {
  if (auto* sound = FindObjectOfType<SoundHandlerScript>()) (sound->*cue)();
}
}  // namespace

void MMHandler::BtnBackSFX() {
  PlayCue(&SoundHandlerScript::TriggerBackSFX);
}
void MMHandler::BtnForwardSFX() {
  PlayCue(&SoundHandlerScript::TriggerForwardSFX);
}
void MMHandler::BtnStoreSFX() {
  PlayCue(&SoundHandlerScript::TriggerStoreSFX);
}
void MMHandler::BtnAdCoinSFX() {
  PlayCue(&SoundHandlerScript::TriggerCoinAdOnSFX);
}
void MMHandler::BtnYesSFX() {
  PlayCue(&SoundHandlerScript::TriggerBtnYesSFX);
}
void MMHandler::BtnNoSFX() {
  PlayCue(&SoundHandlerScript::TriggerBtnNoSFX);
}
void MMHandler::BtnNormalSFX() {
  PlayCue(&SoundHandlerScript::TriggerBtnNormalSFX);
}
void MMHandler::BtnLevelClicklSFX() {
  PlayCue(&SoundHandlerScript::TriggerLevelClickSFX);
}
void MMHandler::BtnEnvClickSFX() {
  PlayCue(&SoundHandlerScript::TriggerEnvSFX);
}

// Launching a mission, labels and pictures.

void MMHandler::TriggerGameplay() {
  if (!msh) return;
  // The environment index comes from the shared holder, so it must be chosen before this call. An
  // index without a scene name is logged and the menu stays up.
  const std::string* sceneName = AtPtr(msh->envSceneName, msh->selectedEnvID);
  if (!sceneName) {
    Log::Warning("MMHandler: no scene for environment " + std::to_string(msh->selectedEnvID));
    return;
  }
  LoadingScreenLoader::Load(*sceneName);
  // Same two steps as the solo screen's launch: loading begins above, and the switch is asked for
  // after the delay.
  Invoke("loadScene", 0.9);
}

void MMHandler::loadScene() {
  LoadingScreenLoader::SwitchWhenReady();
}

void MMHandler::UpdatedMMPlayerFlag() {
  // The id is read from the settings and not passed in, so a caller has to save a new flag before
  // calling. An id outside the list keeps the pictures shown so far.
  const SpriteRef* flag = AtPtr(flagsSprites, Prefs().GetInt(keys::kSelectedFlagID));
  if (!flag) return;
  if (selectedPlayerFlag) selectedPlayerFlag->sprite = *flag;
  if (profileFlag) profileFlag->sprite = *flag;
}

void MMHandler::SetPlayerMIcon() {
  const SpriteRef* icon = AtPtr(playerIcons, Prefs().GetInt(keys::kPlayerIconID));
  if (!icon) return;
  // The menu and profile pictures are set together so that both show the same icon.
  if (playerMIcon) playerMIcon->sprite = *icon;
  if (playerProfileIcon) playerProfileIcon->sprite = *icon;
}

void MMHandler::TriggerApperingSFX() {
  if (SoundHandlerScript::Insatnce) SoundHandlerScript::Insatnce->TriggerWindowApperSFX();
}

void MMHandler::TriggerAds(int sceneID) {
  // Callers pass 0 or 1 to tell the ad service which point of the menu they are at; with no
  // service present the call does nothing.
  if (AdService::IsPresent()) AdService::ShowInterstitial(sceneID);
}

bool MMHandler::IsScreenActive(int id) const {
  GameObject* target = At(screen, id);
  // Looks at the screen's own switch and not at its parents, so a screen counts as active even
  // when something above it is hidden. A missing entry counts as inactive.
  return target && target->activeSelf();
}

void MMHandler::SetScreen(int id, bool active) {
  // An empty or missing entry is skipped, so a step towards such a screen closes the old one and
  // opens nothing.
  if (GameObject* target = At(screen, id)) target->SetActive(active);
}

void MMHandler::DeactivateAllScreens() {
  for (const GameObjectRef& s : screen)
    if (s) s->SetActive(false);
}

void MMHandler::ShowLogo(bool shown) {
  if (logo) logo->SetActive(shown);
}

void MMHandler::StoreAnalytic(const std::string& text) {
  if (AdsWrapperScript::Instance) AdsWrapperScript::Instance->StoreAnalytic(text);
}

void MMHandler::StartSoloMission() {
  // Launches through the solo screen's own method, so Play, Next and a press on a level all start
  // a mission in the same way.
  if (auto* levels = FindObjectOfType<LevelSelectionHandler>(true)) levels->TriggerGameplyaScene();
}

bool MMHandler::TakeEntryFee() {
  auto* environments = FindObjectOfType<EnvSelectionScript>(true);
  // With no environment screen there is no fee to ask for, and the way on is free. Otherwise the
  // answer is whether the balance covered the fee, which has been taken when this is true.
  return !environments || environments->AmountTDMReduct();
}

}  // namespace tps
