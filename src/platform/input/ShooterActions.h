#pragma once
#include <glm/vec2.hpp>

namespace tps {

/// What the player asks of their character this frame, whatever the device: keys and mouse, a gamepad
/// or the on-screen touch controls. The player controller reads only this.
struct ShooterActions {
  /// Walk direction, x right and y forward, length at most 1.
  glm::vec2 move{0.f, 0.f};
  /// Turning this frame in look units: one unit is one mouse point, x right and y down as the mouse
  /// moves (pads and touch are scaled to it).
  glm::vec2 look{0.f, 0.f};
  bool run = false;
  bool fireHeld = false;
  bool firePressed = false;
  bool aimHeld = false;
  bool reloadPressed = false;
  bool jumpPressed = false;
  bool crouchHeld = false;
  bool grenadePressed = false;
  /// A weapon slot chosen directly this frame (keys 1-9 give 0-8), or -1.
  int weaponSlotPressed = -1;
  /// -1 previous weapon, +1 next weapon, 0 neither.
  int weaponCycle = 0;
  bool pausePressed = false;
  /// The system took the locked pointer back: play pauses (never resumes) on it. A browser lets the
  /// pointer go on Escape and keeps that key from the page, so this is the desktop browser's pause key.
  bool pointerTakenBack = false;
  /// An emote (a dance) asked for.
  bool emotePressed = false;

  friend bool operator==(const ShooterActions&, const ShooterActions&) = default;
};

}  // namespace tps
