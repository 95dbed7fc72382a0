/*
 * Declares the mission-failed screen, whose scene references and score fields are public so that
 * the reflection table can bind them by name.
 */
#pragma once
#include <vector>

#include "mission/MissionReward.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Image;
class Label;
class MMStatsHolder;
class SoundHandlerScript;

/// The mission-failed screen: shows the scores and pays for the kills made; no progress moves.
class MissionFailedHandlerScript : public Behaviour {
  TPS_TYPE(MissionFailedHandlerScript)
 public:
  Ref<Label> headshotTM;
  Ref<Label> totalKillTM;
  Ref<Label> achievedCoinsTM;
  Ref<Label> timerTag;
  Ref<Label> modeTag;
  int killMultiplier = 400;
  int headshotMultiplier = 600;
  int RewardedAmount = 0;
  int tKIlls = 0;
  int tHeadshot = 0;
  // Looked up again on each enable, unlike the sound handler, which is found once in Awake.
  Ref<MMStatsHolder> mmData;
  Ref<SoundHandlerScript> shs;
  Ref<Image> healthBar;
  std::vector<GameObjectRef> objDisableOnStart;
  // Hidden only while the initial story value in the prefs is 0.
  std::vector<GameObjectRef> objToDisable;

  void Awake() override;
  void OnEnable() override;

 private:
  MissionReward reward_;
};

}  // namespace tps
