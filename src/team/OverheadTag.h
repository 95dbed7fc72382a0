#pragma once
#include <vector>

#include <glm/vec2.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/UiScreenRect.h"

namespace tps {

class UiRect;

/// Keeps a UI box (a fighter's name and flag) over its character's head on the screen: each frame the
/// box's anchors move to where the point `height` above the character shows in the main camera, and the
/// box hides while that point is behind the camera or farther than `maxDistance`, while the box would
/// meet a HUD readout (`OverheadTagKeepOut`) and while it would fall wholly off the screen.
class OverheadTag : public Behaviour {
  TPS_TYPE(OverheadTag)
 public:
  Ref<UiRect> tag;
  float height = 2.2f;
  float maxDistance = 40.f;

  void LateUpdate() override;

 private:
  struct Zone {
    GameObjectRef readout;
    UiScreenRect rect;
    bool measured = false;
  };
  enum class Place { Clear, OverReadout, OffScreen };
  /// Where the box falls, standing on `anchorPoint` (screen points, y down).
  Place Placement(glm::vec2 anchorPoint);
  /// Measures what is not measured yet and shown now: readouts stay where they are on one screen size,
  /// so each is laid out once (again after the screen changes size).
  void Measure(glm::vec2 screen);

  std::vector<Zone> zones_;
  bool zonesFound_ = false;
  glm::vec2 tagSize_{0.f};
  glm::vec2 screen_{-1.f};
};

}  // namespace tps
