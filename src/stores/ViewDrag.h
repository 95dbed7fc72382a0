#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace tps {

/// Pans its object along the world x axis while a finger drags across the screen, within limits
/// around a rest position whose y and z the object always keeps.
class ViewDrag : public Behaviour {
  TPS_TYPE(ViewDrag)
 public:
  glm::vec3 hit_position{0.f};
  glm::vec3 current_position{0.f};
  glm::vec3 camera_position{0.f};
  /// The rest position: y and z are kept, x is the centre of the allowed range.
  glm::vec3 posOffset{0.f};
  /// How far left of the rest x the object may go.
  float maxlimit = 50;
  /// Minus how far right of the rest x it may go.
  float minLimit = -30;

  void Update() override;
  /// Moves the object by the drag from `hit_position` to `current_position` when the target stays
  /// strictly inside the limits; otherwise it stays where it is.
  void LeftMouseDrag();
};

}  // namespace tps
