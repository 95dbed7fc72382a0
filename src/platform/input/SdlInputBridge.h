#pragma once
#include <deque>
#include <map>

#include <glm/vec2.hpp>

union SDL_Event;
struct _SDL_GameController;

namespace tps {

/// Turns SDL's input events into Input state, and opens and closes game controllers as they come and go.
class SdlInputBridge {
 public:
  SdlInputBridge() = default;
  ~SdlInputBridge();
  SdlInputBridge(const SdlInputBridge&) = delete;
  SdlInputBridge& operator=(const SdlInputBridge&) = delete;

  /// Applies one event; `screenSize` (in points) scales the touch positions SDL gives as 0..1.
  void Handle(const SDL_Event& event, glm::vec2 screenSize);
  /// Sets every open controller's sticks and triggers from SDL's state, after the frame's events. Not by
  /// SDL's axis events: SDL sends none for an axis's first reading (its resting place, it assumes), and the
  /// browser reports an axis only when it changes, so a stick's first push would be lost.
  void ReadControllerAxes();
  /// Follows Input::CursorLocked with SDL's relative mouse mode.
  void ApplyCursorLock();
  /// Closes every open controller.
  void CloseAll();

 private:
  /// True (and forgotten) when SDL reports the pointer at a place the game warped it to: that motion is
  /// the warp coming back, which may arrive frames late, after the pad has moved the pointer on.
  bool IsWarpEcho(int x, int y);

  std::map<int, _SDL_GameController*> controllers_;  // by SDL instance id
  bool cursorLocked_ = false;
  bool systemLockHeld_ = false;   // the browser's pointer lock, as last seen
  std::deque<glm::ivec2> warps_;  // warps whose motion events have not come back yet, oldest first
};

}  // namespace tps
