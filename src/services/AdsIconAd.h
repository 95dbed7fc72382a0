#pragma once
#include "platform/core/Behaviour.h"

namespace tps {

/// An icon ad of the ad service's placement `sceneIndex`, shown at this object while it is active.
class AdsIconAd : public Behaviour {
  TPS_TYPE(AdsIconAd)
 public:
  int sceneIndex = 0;
  /// The ad service's icon animation kind.
  int animationType = 0;
  bool isAnimationInfinite = false;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tps
