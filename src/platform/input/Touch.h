#pragma once
#include <glm/vec2.hpp>

namespace tps {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen. Positions are in screen points, origin at the top left.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0.f};
  /// Movement since the last frame.
  glm::vec2 delta{0.f};
};

}  // namespace tps
