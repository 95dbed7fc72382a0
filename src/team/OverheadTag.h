#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace tps {

class UiRect;

/// Keeps a UI box (a fighter's name and flag) over its character's head on the screen: each frame the
/// box's anchors move to where the point `height` above the character shows in the main camera, and the
/// box hides while that point is behind the camera or farther than `maxDistance`.
class OverheadTag : public Behaviour {
  TPS_TYPE(OverheadTag)
 public:
  Ref<UiRect> tag;
  float height = 2.2f;
  float maxDistance = 40.f;

  void LateUpdate() override;
};

}  // namespace tps
