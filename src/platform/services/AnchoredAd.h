#pragma once
#include "platform/core/GameObject.h"

namespace tps {

/// A native or icon ad shown at a scene object. The anchor reads as none once its object is gone.
struct AnchoredAd {
  int placement = 0;
  GameObjectRef anchor;
  int animationType = 0;  // icons only: the service's animation kind
  bool infinite = false;  // icons only: the animation loops for ever
};

}  // namespace tps
