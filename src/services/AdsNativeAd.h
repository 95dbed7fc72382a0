#pragma once
#include "platform/core/Behaviour.h"

namespace tps {

/// A native ad of the ad service's placement `sceneIndex`, shown at this object while it is active.
class AdsNativeAd : public Behaviour {
  TPS_TYPE(AdsNativeAd)
 public:
  int sceneIndex = 0;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tps
