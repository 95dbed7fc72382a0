#pragma once
#include <glm/vec2.hpp>

#include "platform/ui/UiScreenRect.h"

namespace tps {

/// A pointer (finger or mouse) as a widget receives it. Positions are screen points, top left origin.
struct UiPointerEvent {
  int pointerId = 0;
  glm::vec2 position{0.f};
  /// Movement since the previous event of this pointer.
  glm::vec2 delta{0.f};
  /// Where the pointer went down.
  glm::vec2 pressPosition{0.f};
  /// The receiving object's rectangle on the screen and its points per canvas unit.
  UiScreenRect rect;
  float scale = 1;
};

}  // namespace tps
