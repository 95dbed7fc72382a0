#pragma once
#include <glm/vec2.hpp>
#include <map>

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
  /// Follows Input::CursorLocked with SDL's relative mouse mode.
  void ApplyCursorLock();
  /// Closes every open controller.
  void CloseAll();

 private:
  std::map<int, _SDL_GameController*> controllers_;  // by SDL instance id
  bool cursorLocked_ = false;
};

}  // namespace tps
