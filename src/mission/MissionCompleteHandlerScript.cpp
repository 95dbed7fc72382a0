/*
 * Fills the win screen each time it is enabled: it copies the scores from the mission controller,
 * has reward_ pay and count up the coins, and shows the clock's text. The first showing also books
 * progress and unlocks environments, with reward_ serving as the memory of whether that has
 * happened. In solo mode a routine then reveals the stars one by one.
 */
#include "mission/MissionCompleteHandlerScript.h"

#include "audio/SoundHandlerScript.h"
#include "core/MMStatsHolder.h"
#include "core/SaveKeys.h"
#include "core/links/Ads.h"
#include "core/links/MissionClockLink.h"
#include "mission/GameManagerScript.h"
#include "mission/LevelProgress.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace tps {

TPS_REFLECT(MissionCompleteHandlerScript, Behaviour) {
  using M = MissionCompleteHandlerScript;
  type.Field("headshotTM", &M::headshotTM)
      .Field("totalKillTM", &M::totalKillTM)
      .Field("achievedCoinsTM", &M::achievedCoinsTM)
      .Field("modeTypeTag", &M::modeTypeTag)
      .Field("TimeTag", &M::TimeTag)
      .Field("killMultiplier", &M::killMultiplier)
      .Field("headshotMultiplier", &M::headshotMultiplier)
      .Field("RewardedAmount", &M::RewardedAmount)
      .Field("tKIlls", &M::tKIlls)
      .Field("tHeadshot", &M::tHeadshot)
      .Field("mmData", &M::mmData)
      .Field("shs", &M::shs)
      .Field("btnNext", &M::btnNext)
      .Field("healthBar", &M::healthBar)
      .Field("objToDisableOnStart", &M::objToDisableOnStart)
      .Field("objToEnableOnStart", &M::objToEnableOnStart)
      .Field("canvasToDisableRender", &M::canvasToDisableRender)
      .Field("stars", &M::stars)
      .Field("objToDisable", &M::objToDisable)
      .Field("crosshair", &M::crosshair);
}

namespace {
constexpr double kStarSeconds = 0.5;
constexpr int kLastLevel = LevelProgress::kLevelsPerEnvironment - 1;
}  // namespace

void MissionCompleteHandlerScript::Awake() {
  shs = SoundHandlerScript::Insatnce ? SoundHandlerScript::Insatnce : FindObjectOfType<SoundHandlerScript>();
}

void MissionCompleteHandlerScript::OnEnable() {
  mmData = MMStatsHolder::Instance ? MMStatsHolder::Instance : FindObjectOfType<MMStatsHolder>();
  // Without a stats holder the mission counts as solo, and BookSoloWin then falls back to
  // environment 0, level 0.
  bool solo = !mmData || mmData->selectedMode == 0;
  // Must be read before PayAndCount, which books the reward; read afterwards, the first showing
  // would look like a repeat and the win would not be booked.
  bool firstShowing = !reward_.booked();
  // With no controller in the scene, the score fields keep the values they already had.
  if (GameManagerScript* controller = GameManagerScript::Instance.Get()) {
    tHeadshot = controller->totalHeadshot;
    tKIlls = controller->totalKilledEnemies;
  }
  if (crosshair) crosshair->SetActive(false);
  if (headshotTM) headshotTM->text = std::to_string(tHeadshot);
  if (totalKillTM) totalKillTM->text = std::to_string(tKIlls);

  RewardedAmount = MissionReward::Amount(tKIlls, tHeadshot, killMultiplier, headshotMultiplier);
  reward_.PayAndCount(*this, RewardedAmount, achievedCoinsTM, shs);
  const MissionClockLink* clock = FindObjectImplementing<MissionClockLink>();
  if (TimeTag) TimeTag->text = clock ? clock->TimerText() : std::string{};

  // Shown again after the gun-reward panel: the screen reappears, the win is booked only once.
  if (firstShowing) {
    if (solo) BookSoloWin();
    LevelProgress::UnlockEnvironments();
  }
  if (solo) StartRoutine(RevealStars());
  // selectedLevelID counts from 0, so the last level is the level count minus one; there is no
  // next level to offer there.
  if (mmData && mmData->selectedLevelID == kLastLevel && btnNext) btnNext->SetActive(false);
  if (shs) shs->TriggerWinLoss(0);
}

// Runs only on the first solo showing, so the objects and canvases switched here are not switched
// again when the screen reappears.
void MissionCompleteHandlerScript::BookSoloWin() {
  int env = mmData ? mmData->selectedEnvID : 0;
  int level = mmData ? mmData->selectedLevelID : 0;
  LevelProgress::BookWin(env, level);
  for (const GameObjectRef& object : objToDisableOnStart)
    if (object) object->SetActive(false);
  for (const GameObjectRef& object : objToEnableOnStart)
    if (object) object->SetActive(true);
  for (const Ref<Canvas>& canvas : canvasToDisableRender)
    if (canvas) canvas->SetEnabled(false);
  Prefs().SetInt(keys::kInitialStoryData, 1);
  Ads::StoreAnalytic("Completed Solo Env : " + std::to_string(env) + " Level : " + std::to_string(level));
}

Routine MissionCompleteHandlerScript::RevealStars() {
  for (size_t i = 0; i < stars.size(); ++i) {
    // Stars already showing are skipped without a wait, so a repeated showing goes on from the
    // first hidden one. With three hidden stars, the last appears after about 1.5 real seconds.
    if (!stars[i] || stars[i]->activeSelf()) continue;
    co_await WaitRealSeconds(kStarSeconds);
    if (shs) shs->TriggerStarSFX();
    // Checked again because the star may have been destroyed during the wait.
    if (stars[i]) stars[i]->SetActive(true);
  }
}

}  // namespace tps
