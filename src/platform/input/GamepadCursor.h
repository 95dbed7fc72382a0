#pragma once
#include <glm/vec2.hpp>

namespace tps {

/// Menus with a pad: while the mouse is free (not locked for looking), the first pad's left stick or
/// d-pad moves the pointer across the screen and South (A) works as the left mouse button, so every
/// screen a mouse can use a pad can too. The window moves the system cursor along (Input's warp
/// request), so the player sees where the pointer is.
class GamepadCursor {
 public:
  /// Points a second at full stick.
  static constexpr float kSpeed = 900.f;

  /// Moves the pointer and presses for this frame; call before the UI reads the pointer.
  static void Update(float realSeconds, glm::vec2 screenSize);
  /// True while a connected pad moves the pointer (the mouse free, the touch controls hidden).
  static bool Drives();
  /// Forgets the held button (tests, a new world).
  static void Reset();
};

}  // namespace tps
