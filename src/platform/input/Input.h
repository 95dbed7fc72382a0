#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/Gamepad.h"
#include "platform/input/Key.h"
#include "platform/input/Touch.h"

namespace tps {

/// What the player is doing with keys, mouse, touch screen and gamepads, as of this frame.
///
/// "Down" and "Up" are true during the frame in which the change happened; "held" (GetKey...) while the
/// key stays down. The window feeds the state from SDL before each frame; code (tests, the scenario
/// runner) drives it through the Set/Simulate functions, which are the same path. The edges, the mouse
/// delta and finished touches are cleared at the end of each frame (the "input" system).
/// Positions are in screen points, origin at the top left, y down (as Camera::WorldToScreenPoint).
class Input {
 public:
  /// Held this frame.
  static bool GetKey(Key key);
  /// Went down this frame.
  static bool GetKeyDown(Key key);
  /// Came up this frame.
  static bool GetKeyUp(Key key);
  /// The same by name ("w", "space", "left shift"); unknown names read false.
  static bool GetKey(std::string_view name) { return GetKey(KeyFromName(name)); }
  static bool GetKeyDown(std::string_view name) { return GetKeyDown(KeyFromName(name)); }
  static bool GetKeyUp(std::string_view name) { return GetKeyUp(KeyFromName(name)); }

  /// Mouse buttons: 0 left, 1 right, 2 middle.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static glm::vec2 MousePosition();
  /// Mouse movement during this frame in points (for looking around; also while the cursor is locked).
  static glm::vec2 MouseDelta();
  /// Wheel movement during this frame (y up is positive).
  static glm::vec2 ScrollDelta();

  /// The pointer is the left mouse button or the first finger on the screen, whichever came first.
  static bool PointerPressed();
  static bool PointerHeld();
  static bool PointerReleased();
  static glm::vec2 PointerPosition();

  /// Fingers on the screen this frame, in the order they touched; an ended touch stays for its last frame.
  static const std::vector<Touch>& Touches();
  static int TouchCount() { return static_cast<int>(Touches().size()); }
  /// The touch at `index` (0..TouchCount()-1).
  static const Touch& GetTouch(int index);

  /// Connected gamepads, in the order they were connected.
  static int GamepadCount();
  /// Sticks -1..1 (after a small dead zone), triggers 0..1; 0 for a pad that is not there.
  static float GetGamepadAxis(int pad, GamepadAxis axis);
  static bool GetGamepadButton(int pad, GamepadButton button);
  static bool GetGamepadButtonDown(int pad, GamepadButton button);
  static bool GetGamepadButtonUp(int pad, GamepadButton button);
  /// The axis as it was at the end of the last frame (for trigger edges).
  static float GetGamepadAxisLastFrame(int pad, GamepadAxis axis);

  /// True once a finger touched the screen before any mouse button or movement: a touch device.
  static bool TouchScreenFirst();
  /// The device's main pointer is a finger (a phone's browser says so before the first touch).
  static void SetTouchScreenFirst();
  /// Counts finished frames (EndFrame calls); edges that code keeps itself are stamped with it.
  /// Reset does not restart it, so an old stamp never reads as this frame.
  static int64_t FrameIndex();

  /// Asks the window to hide the cursor and report only relative motion (mouse look).
  static void SetCursorLocked(bool locked);
  static bool CursorLocked();
  /// The window saw the system end the cursor lock while the game held it: true until EndFrame.
  static void NoteCursorLockTakenBack();
  static bool CursorLockTakenBack();
  /// Asks the window to move the system cursor to `position` (a pad driving the pointer); the window
  /// takes the request with TakeMouseWarp.
  static void RequestMouseWarp(glm::vec2 position);
  /// The warp asked for since the last call, if any.
  static bool TakeMouseWarp(glm::vec2& position);

  // Driving the state: the window's events and code use these alike.
  /// Presses or releases a key; a change makes the matching edge.
  static void SetKeyHeld(Key key, bool held);
  static void SetMouseButtonHeld(int button, bool held);
  static void SetMousePosition(glm::vec2 position);
  /// Adds relative mouse motion for this frame.
  static void AddMouseDelta(glm::vec2 delta);
  static void AddScroll(glm::vec2 delta);
  /// Left button down at `position` (moving the mouse there first).
  static void SimulatePointerDown(glm::vec2 position);
  /// Moves the mouse to `position`, with the motion added to the mouse delta.
  static void SimulatePointerMove(glm::vec2 position);
  static void SimulatePointerUp(glm::vec2 position);
  /// A finger event: Began adds the touch, Moved moves it, Ended or Canceled finish it. Events for an id
  /// that is not down (other than Began) are ignored.
  static void SimulateTouch(int id, TouchPhase phase, glm::vec2 position);
  /// A pad appears (with `deviceId` naming it to the backend); returns its index.
  static int ConnectGamepad(int deviceId);
  static void DisconnectGamepad(int deviceId);
  /// The index of the pad with that device id, or -1.
  static int GamepadIndex(int deviceId);
  static void SetGamepadAxis(int pad, GamepadAxis axis, float value);
  static void SetGamepadButton(int pad, GamepadButton button, bool held);

  /// Clears this frame's edges, deltas and finished touches; touches still down become stationary.
  static void EndFrame();
  /// Everything released, no touches, no pads (tests, a new world).
  static void Reset();

  static constexpr int kMouseButtons = 3;
  static constexpr float kStickDeadZone = 0.12f;
};

}  // namespace tps
