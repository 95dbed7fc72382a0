#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// Shows `notice` (a panel asking to turn the device) while the screen is taller than it is wide, and
/// hides it again in landscape. Put it on a canvas sorted above the scene's others: the notice then
/// covers them and takes every touch.
class PortraitNotice : public Behaviour {
  TPS_TYPE(PortraitNotice)
 public:
  GameObjectRef notice;

  /// Whether a screen of `size` points is portrait (taller than wide).
  static bool IsPortrait(glm::vec2 size) { return size.y > size.x; }

  void OnEnable() override { Refresh(); }
  void Update() override { Refresh(); }

 private:
  void Refresh();
};

}  // namespace tps
