/*
 * Fills the mission-failed screen on every enabling, taking scores from the mission controller and
 * time from the mission clock, then paying coins through reward_. The analytics event is sent on
 * the first showing only, while the texts, the sound and the hiding of objects repeat each time.
 */
#include "mission/MissionFailedHandlerScript.h"

#include "audio/SoundHandlerScript.h"
#include "core/MMStatsHolder.h"
#include "core/SaveKeys.h"
#include "core/links/MissionClockLink.h"
#include "mission/GameManagerScript.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/services/Analytics.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace tps {

TPS_REFLECT(MissionFailedHandlerScript, Behaviour) {
  using M = MissionFailedHandlerScript;
  type.Field("headshotTM", &M::headshotTM)
      .Field("totalKillTM", &M::totalKillTM)
      .Field("achievedCoinsTM", &M::achievedCoinsTM)
      .Field("timerTag", &M::timerTag)
      .Field("modeTag", &M::modeTag)
      .Field("killMultiplier", &M::killMultiplier)
      .Field("headshotMultiplier", &M::headshotMultiplier)
      .Field("RewardedAmount", &M::RewardedAmount)
      .Field("tKIlls", &M::tKIlls)
      .Field("tHeadshot", &M::tHeadshot)
      .Field("mmData", &M::mmData)
      .Field("shs", &M::shs)
      .Field("healthBar", &M::healthBar)
      .Field("objDisableOnStart", &M::objDisableOnStart)
      .Field("objToDisable", &M::objToDisable);
}

void MissionFailedHandlerScript::Awake() {
  shs = SoundHandlerScript::Insatnce ? SoundHandlerScript::Insatnce : FindObjectOfType<SoundHandlerScript>();
}

void MissionFailedHandlerScript::OnEnable() {
  // The win screen stores 1 under this key at a solo win, so until then these objects are hidden
  // here.
  if (Prefs().GetInt(keys::kInitialStoryData) == 0) {
    for (const GameObjectRef& object : objToDisable)
      if (object) object->SetActive(false);
  }
  mmData = MMStatsHolder::Instance ? MMStatsHolder::Instance : FindObjectOfType<MMStatsHolder>();
  // The reward below is computed from these two fields, so they must be refreshed first; without a
  // controller they keep their earlier values.
  if (GameManagerScript* controller = GameManagerScript::Instance.Get()) {
    tHeadshot = controller->totalHeadshot;
    tKIlls = controller->totalKilledEnemies;
  }
  if (headshotTM) headshotTM->text = std::to_string(tHeadshot);
  if (totalKillTM) totalKillTM->text = std::to_string(tKIlls);
  const MissionClockLink* clock = FindObjectImplementing<MissionClockLink>();
  if (timerTag) timerTag->text = clock ? clock->TimerText() : std::string{};

  // Taken before PayAndCount books the reward, because afterwards a first showing could no longer
  // be told from a repeated one.
  bool firstShowing = !reward_.booked();
  RewardedAmount = MissionReward::Amount(tKIlls, tHeadshot, killMultiplier, headshotMultiplier);
  reward_.PayAndCount(*this, RewardedAmount, achievedCoinsTM, shs);
  if (shs) shs->TriggerWinLoss(1);
  if (firstShowing) {
    int env = mmData ? mmData->selectedEnvID : 0;
    int level = mmData ? mmData->selectedLevelID : 0;
    // The level index counts from 0 and is reported from 1, so index 0 is sent as "Level 1"; the
    // environment index is sent unchanged.
    Analytics::ProgressionEvent(Analytics::Status::Start, "Env " + std::to_string(env) + " Level " +
                                                              std::to_string(level + 1) + " Failed");
  }
  for (const GameObjectRef& object : objDisableOnStart)
    if (object) object->SetActive(false);
}

}  // namespace tps
