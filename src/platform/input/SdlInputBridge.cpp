/*
 * Carries SDL's events and controller state into Input, which the rest of the game reads. Handle
 * translates one event at a time, ReadControllerAxes polls sticks and triggers once the events are
 * in, and ApplyCursorLock goes the other way, passing the game's pointer warps and lock wishes to
 * SDL. The two directions share the list of warps: ApplyCursorLock records each one it makes, and
 * Handle uses it to drop the motion event that comes back. Controllers are keyed by SDL instance
 * id throughout.
 */
#include "platform/input/SdlInputBridge.h"

#include <cstdlib>

#include <SDL.h>
#if defined(__EMSCRIPTEN__)
#include <emscripten/html5.h>
#endif

#include "platform/input/Input.h"

namespace tps {
namespace {

Key FromScancode(SDL_Scancode code) {
  // The three range tests rely on Key listing letters, digits 1 to 9 and F1 to F12 in SDL's order
  // without gaps: SDL_SCANCODE_C is A + 2, which gives Key::C. Inserting a key inside one of those
  // runs in Key would shift the ones after it.
  if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
    return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
  if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
    return static_cast<Key>(static_cast<int>(Key::Num1) + (code - SDL_SCANCODE_1));
  if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
    return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
  switch (code) {
    // Zero cannot join the digit range, since SDL places it after 9 while Key places Num0 before
    // Num1.
    case SDL_SCANCODE_0:
      return Key::Num0;
    case SDL_SCANCODE_SPACE:
      return Key::Space;
    case SDL_SCANCODE_RETURN:
      return Key::Enter;
    case SDL_SCANCODE_KP_ENTER:
      return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
      return Key::Escape;
    case SDL_SCANCODE_AC_BACK:
      return Key::Escape;  // the phone's back button
    case SDL_SCANCODE_TAB:
      return Key::Tab;
    case SDL_SCANCODE_BACKSPACE:
      return Key::Backspace;
    case SDL_SCANCODE_DELETE:
      return Key::Delete;
    case SDL_SCANCODE_LSHIFT:
      return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT:
      return Key::RightShift;
    case SDL_SCANCODE_LCTRL:
      return Key::LeftCtrl;
    case SDL_SCANCODE_RCTRL:
      return Key::RightCtrl;
    case SDL_SCANCODE_LALT:
      return Key::LeftAlt;
    case SDL_SCANCODE_RALT:
      return Key::RightAlt;
    case SDL_SCANCODE_UP:
      return Key::Up;
    case SDL_SCANCODE_DOWN:
      return Key::Down;
    case SDL_SCANCODE_LEFT:
      return Key::Left;
    case SDL_SCANCODE_RIGHT:
      return Key::Right;
    default:
      return Key::None;
  }
}

// Input's numbering differs from SDL's, where middle is 2 and right is 3. Other buttons, such as
// the side ones, become -1.
int MouseButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

// GamepadAxis::Count stands for an axis that has no counterpart here.
GamepadAxis FromAxis(Uint8 axis) {
  switch (axis) {
    case SDL_CONTROLLER_AXIS_LEFTX:
      return GamepadAxis::LeftX;
    case SDL_CONTROLLER_AXIS_LEFTY:
      return GamepadAxis::LeftY;
    case SDL_CONTROLLER_AXIS_RIGHTX:
      return GamepadAxis::RightX;
    case SDL_CONTROLLER_AXIS_RIGHTY:
      return GamepadAxis::RightY;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
      return GamepadAxis::LeftTrigger;
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
      return GamepadAxis::RightTrigger;
    default:
      return GamepadAxis::Count;
  }
}

// SDL names the face buttons by the Xbox layout, so A is the bottom one and Y the top one. Buttons
// without a counterpart become GamepadButton::Count.
GamepadButton FromButton(Uint8 button) {
  switch (button) {
    case SDL_CONTROLLER_BUTTON_A:
      return GamepadButton::South;
    case SDL_CONTROLLER_BUTTON_B:
      return GamepadButton::East;
    case SDL_CONTROLLER_BUTTON_X:
      return GamepadButton::West;
    case SDL_CONTROLLER_BUTTON_Y:
      return GamepadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK:
      return GamepadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE:
      return GamepadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START:
      return GamepadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK:
      return GamepadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
      return GamepadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
      return GamepadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
      return GamepadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP:
      return GamepadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
      return GamepadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
      return GamepadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
      return GamepadButton::DpadRight;
    default:
      return GamepadButton::Count;
  }
}

}  // namespace

SdlInputBridge::~SdlInputBridge() {
  CloseAll();
}

void SdlInputBridge::Handle(const SDL_Event& event, glm::vec2 screenSize) {
  switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // While a key is held the system sends further key-down events marked as repeats; the key is
      // already recorded as held, so they are skipped.
      if (!event.key.repeat)
        Input::SetKeyHeld(FromScancode(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
      break;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // fingers come as touches
      // An echo is dropped whole: its delta would look like the player moving the mouse, and its
      // position could pull the pointer back to an older place.
      if (IsWarpEcho(event.motion.x, event.motion.y)) break;
      Input::AddMouseDelta({static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel)});
      Input::SetMousePosition({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      // SDL can also report a finger as a mouse, so without this one tap would count both as a
      // touch and as a click.
      if (event.button.which == SDL_TOUCH_MOUSEID) break;
      // The position goes first, so the button change is recorded with the pointer already where
      // the click happened.
      Input::SetMousePosition({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      Input::SetMouseButtonHeld(MouseButton(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL:
      Input::AddScroll({event.wheel.preciseX, event.wheel.preciseY});
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                            : TouchPhase::Moved;
      // SDL gives finger positions as fractions of the window: x 0.25 on a screen 800 points wide
      // becomes 200.
      Input::SimulateTouch(static_cast<int>(event.tfinger.fingerId), phase,
                           {event.tfinger.x * screenSize.x, event.tfinger.y * screenSize.y});
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // In this event `which` is a device index, good only for opening. The removal and button
      // events carry the instance id instead, so that id is read from the opened pad and used as
      // the key.
      if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
        const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // SDL counts opens of the same controller, so closing here gives back only the extra open
        // and leaves the stored pointer usable.
        if (controllers_.count(id)) {
          SDL_GameControllerClose(pad);
        } else {
          controllers_[id] = pad;
          Input::ConnectGamepad(id);
        }
      }
      break;
    case SDL_CONTROLLERDEVICEREMOVED: {
      auto it = controllers_.find(event.cdevice.which);
      if (it != controllers_.end()) {
        SDL_GameControllerClose(it->second);
        controllers_.erase(it);
      }
      Input::DisconnectGamepad(event.cdevice.which);
      break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      Input::SetGamepadButton(Input::GamepadIndex(event.cbutton.which), FromButton(event.cbutton.button),
                              event.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    default:
      break;
  }
}

void SdlInputBridge::ReadControllerAxes() {
  for (const auto& [id, pad] : controllers_) {
    const int index = Input::GamepadIndex(id);
    for (int axis = SDL_CONTROLLER_AXIS_LEFTX; axis < SDL_CONTROLLER_AXIS_MAX; ++axis) {
      const Sint16 value = SDL_GameControllerGetAxis(pad, static_cast<SDL_GameControllerAxis>(axis));
      // A Sint16 reaches -32768 but only 32767, so each sign has its own divisor and both ends
      // land exactly on -1 and 1.
      Input::SetGamepadAxis(index, FromAxis(static_cast<Uint8>(axis)),
                            static_cast<float>(value) / (value < 0 ? 32768.f : 32767.f));
    }
  }
}

void SdlInputBridge::ApplyCursorLock() {
#if defined(__EMSCRIPTEN__)
  // The browser grants the lock at a press and ends it on Escape (which the page never gets) or when
  // the page loses focus; if the game still held it, play hears of it.
  EmscriptenPointerlockChangeEvent lock{};
  const bool held = emscripten_get_pointerlock_status(&lock) == EMSCRIPTEN_RESULT_SUCCESS && lock.isActive;
  // Only a loss the game did not ask for is reported: the browser held the lock at the last look
  // and no longer does, while both this bridge and Input still have it on. A release by the game
  // has already turned Input::CursorLocked off.
  if (systemLockHeld_ && !held && cursorLocked_ && Input::CursorLocked()) Input::NoteCursorLockTakenBack();
  systemLockHeld_ = held;
#endif
  // Warps are handled before the early return below, since they can come on frames when the lock
  // does not change. If no window has mouse or keyboard focus, the warp is neither made nor
  // recorded.
  if (glm::vec2 to; Input::TakeMouseWarp(to))
    if (SDL_Window* window = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus()) {
      SDL_WarpMouseInWindow(window, static_cast<int>(to.x), static_cast<int>(to.y));
      warps_.push_back({static_cast<int>(to.x), static_cast<int>(to.y)});
      // A warp whose motion event never arrives would stay listed and could swallow real motion at
      // that spot, so only the latest 16 are kept.
      if (warps_.size() > 16) warps_.pop_front();
    }
  if (Input::CursorLocked() == cursorLocked_) return;
  cursorLocked_ = Input::CursorLocked();
  SDL_SetRelativeMouseMode(cursorLocked_ ? SDL_TRUE : SDL_FALSE);
  // Motion gathered before the switch would arrive as one jump of the view.
  SDL_GetRelativeMouseState(nullptr, nullptr);
}

bool SdlInputBridge::IsWarpEcho(int x, int y) {
  // One point of difference on each axis still matches. With warps to (100, 50), (120, 50) and
  // (140, 50) waiting, motion at (121, 50) matches the second.
  for (auto it = warps_.begin(); it != warps_.end(); ++it)
    if (std::abs(it->x - x) <= 1 && std::abs(it->y - y) <= 1) {
      // Warps older than the match are forgotten with it, as their events should have come
      // earlier. In the example above only (140, 50) stays.
      warps_.erase(warps_.begin(), it + 1);
      return true;
    }
  return false;
}

void SdlInputBridge::CloseAll() {
  for (auto& [id, pad] : controllers_) {
    SDL_GameControllerClose(pad);
    Input::DisconnectGamepad(id);
  }
  // Emptying the map lets this run again, as the destructor does after an explicit call, without
  // closing a pad twice.
  controllers_.clear();
}

}  // namespace tps
