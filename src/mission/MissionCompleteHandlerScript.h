#pragma once
#include <vector>

#include "mission/MissionReward.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Canvas;
class Image;
class Label;
class MMStatsHolder;
class SoundHandlerScript;

/// The mission-complete screen: shows the scores, pays the coins, and on a solo win books the level
/// progress, the story flag and the environment unlocks and reveals three stars.
class MissionCompleteHandlerScript : public Behaviour {
  TPS_TYPE(MissionCompleteHandlerScript)
 public:
  Ref<Label> headshotTM;
  Ref<Label> totalKillTM;
  Ref<Label> achievedCoinsTM;
  Ref<Label> modeTypeTag;
  Ref<Label> TimeTag;
  int killMultiplier = 400;
  int headshotMultiplier = 600;
  int RewardedAmount = 0;
  int tKIlls = 0;
  int tHeadshot = 0;
  Ref<MMStatsHolder> mmData;
  Ref<SoundHandlerScript> shs;
  GameObjectRef btnNext;
  Ref<Image> healthBar;
  std::vector<GameObjectRef> objToDisableOnStart;
  std::vector<GameObjectRef> objToEnableOnStart;
  std::vector<Ref<Canvas>> canvasToDisableRender;
  std::vector<GameObjectRef> stars;
  std::vector<GameObjectRef> objToDisable;
  GameObjectRef crosshair;

  void Awake() override;
  void OnEnable() override;

 private:
  void BookSoloWin();
  Routine RevealStars();

  MissionReward reward_;
};

}  // namespace tps
