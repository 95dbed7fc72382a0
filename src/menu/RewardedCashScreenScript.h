#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Label;

/// The free-coins screen: a rewarded video of placement `sceneID` that pays `rewardedAmount` coins each
/// time one is watched to the end.
class RewardedCashScreenScript : public Behaviour {
  TPS_TYPE(RewardedCashScreenScript)
 public:
  int sceneID = 0;
  int rewardedAmount = 2000;
  Ref<Label> coinCashTM;
  GameObjectRef btnNotAvailable;

  void OnEnable() override;
  void OnDestroy() override;

  void BtnOnShowVideoClick();
  void onRewardedVideoCompleted();

 private:
  int listener_ = 0;  // 0 until registered with the ad service
};

}  // namespace tps
