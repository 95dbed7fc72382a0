/*
 * Holds the frame's input in one static state: setters record events, getters read them, and
 * EndFrame closes the frame. A frame therefore runs in that order, since EndFrame clears presses,
 * releases and movement. The pointer joins the left mouse button and one finger, with pointerTouch
 * saying which of them drives it. Pads are addressed by their place in a list, not by device id.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

namespace tps {
namespace {

// `down` and `up` record changes within the frame, apart from `held`. A press and release between
// two frames leaves held false but both others true, so a quick tap isn't lost.
struct ButtonState {
  bool held = false, down = false, up = false;
  void Set(bool nowHeld) {
    // Repeated reports of the same state, such as key repeat, must not count as new presses.
    if (nowHeld == held) return;
    held = nowHeld;
    (nowHeld ? down : up) = true;
  }
  void EndFrame() { down = up = false; }
};

struct PadState {
  int deviceId = 0;
  std::array<float, static_cast<size_t>(GamepadAxis::Count)> axes{};
  std::array<float, static_cast<size_t>(GamepadAxis::Count)> lastAxes{};
  std::array<ButtonState, static_cast<size_t>(GamepadButton::Count)> buttons{};
};

struct InputState {
  std::array<ButtonState, static_cast<size_t>(Key::Count)> keys{};
  std::array<ButtonState, Input::kMouseButtons> mouse{};
  glm::vec2 mousePosition{0.f}, mouseDelta{0.f}, scroll{0.f};
  ButtonState pointer;
  glm::vec2 pointerPosition{0.f};
  int pointerTouch = -1;  // the touch id that drives the pointer, -1 for the mouse or none
  std::vector<Touch> touches;
  std::vector<PadState> pads;
  bool cursorLocked = false;
  bool cursorLockTakenBack = false;
  bool warpWanted = false;
  glm::vec2 warpTo{0.f};
  // Set by a mouse button call or by real movement. Once it is true, a touch no longer marks the
  // device as touch first.
  bool mouseSeen = false;
  bool touchFirst = false;
};

// Kept outside InputState so that Reset doesn't rewind it. Code that remembers a frame number, as
// the gamepad run toggle does, would otherwise meet the same number again.
int64_t& FrameCounter() {
  static int64_t frames = 0;
  return frames;
}

InputState& State() {
  static InputState state;
  return state;
}

// Null for Key::None and for values outside the table; a negative value turns into a huge index
// and fails the same test. Callers treat null as a key that isn't pressed.
ButtonState* KeyState(Key key) {
  const auto index = static_cast<size_t>(key);
  return key == Key::None || index >= State().keys.size() ? nullptr : &State().keys[index];
}

ButtonState* MouseState(int button) {
  return button < 0 || button >= Input::kMouseButtons ? nullptr : &State().mouse[static_cast<size_t>(button)];
}

// The pointer leads into a vector, so use it at once: connecting or disconnecting a pad can move
// the entries.
PadState* Pad(int pad) {
  auto& pads = State().pads;
  return pad < 0 || pad >= static_cast<int>(pads.size()) ? nullptr : &pads[static_cast<size_t>(pad)];
}

const ButtonState* PadButton(int pad, GamepadButton button) {
  PadState* state = Pad(pad);
  const auto index = static_cast<size_t>(button);
  return state && index < state->buttons.size() ? &state->buttons[index] : nullptr;
}

}  // namespace

bool Input::GetKey(Key key) {
  return KeyState(key) && KeyState(key)->held;
}
bool Input::GetKeyDown(Key key) {
  return KeyState(key) && KeyState(key)->down;
}
bool Input::GetKeyUp(Key key) {
  return KeyState(key) && KeyState(key)->up;
}

bool Input::GetMouseButton(int button) {
  return MouseState(button) && MouseState(button)->held;
}
bool Input::GetMouseButtonDown(int button) {
  return MouseState(button) && MouseState(button)->down;
}
bool Input::GetMouseButtonUp(int button) {
  return MouseState(button) && MouseState(button)->up;
}
glm::vec2 Input::MousePosition() {
  return State().mousePosition;
}
glm::vec2 Input::MouseDelta() {
  return State().mouseDelta;
}
glm::vec2 Input::ScrollDelta() {
  return State().scroll;
}

bool Input::PointerPressed() {
  return State().pointer.down;
}
bool Input::PointerHeld() {
  return State().pointer.held;
}
bool Input::PointerReleased() {
  return State().pointer.up;
}
glm::vec2 Input::PointerPosition() {
  return State().pointerPosition;
}

const std::vector<Touch>& Input::Touches() {
  return State().touches;
}

const Touch& Input::GetTouch(int index) {
  assert(index >= 0 && index < TouchCount() && "Input::GetTouch: index out of range; check TouchCount first");
  // The reference points into the touch list and lasts only until touches are added or removed, at
  // the latest by EndFrame.
  return State().touches[static_cast<size_t>(index)];
}

int Input::GamepadCount() {
  return static_cast<int>(State().pads.size());
}

float Input::GetGamepadAxis(int pad, GamepadAxis axis) {
  PadState* state = Pad(pad);
  const auto index = static_cast<size_t>(axis);
  return state && index < state->axes.size() ? state->axes[index] : 0.f;
}

float Input::GetGamepadAxisLastFrame(int pad, GamepadAxis axis) {
  PadState* state = Pad(pad);
  const auto index = static_cast<size_t>(axis);
  // Holds the value EndFrame copied, so changes made during this frame don't show here and a
  // caller can compare the two.
  return state && index < state->lastAxes.size() ? state->lastAxes[index] : 0.f;
}

bool Input::TouchScreenFirst() {
  return State().touchFirst;
}

void Input::SetTouchScreenFirst() {
  State().touchFirst = true;
}

int64_t Input::FrameIndex() {
  return FrameCounter();
}

bool Input::GetGamepadButton(int pad, GamepadButton button) {
  const ButtonState* b = PadButton(pad, button);
  return b && b->held;
}
bool Input::GetGamepadButtonDown(int pad, GamepadButton button) {
  const ButtonState* b = PadButton(pad, button);
  return b && b->down;
}
bool Input::GetGamepadButtonUp(int pad, GamepadButton button) {
  const ButtonState* b = PadButton(pad, button);
  return b && b->up;
}

void Input::SetCursorLocked(bool locked) {
  State().cursorLocked = locked;
}
bool Input::CursorLocked() {
  return State().cursorLocked;
}
void Input::NoteCursorLockTakenBack() {
  State().cursorLockTakenBack = true;
}
bool Input::CursorLockTakenBack() {
  return State().cursorLockTakenBack;
}

void Input::RequestMouseWarp(glm::vec2 position) {
  State().warpWanted = true;
  // There is one slot: a second request before TakeMouseWarp replaces the first.
  State().warpTo = position;
}

bool Input::TakeMouseWarp(glm::vec2& position) {
  InputState& s = State();
  if (!s.warpWanted) return false;
  // Cleared as it is handed over, so a request moves the cursor once. `position` is left alone
  // when there is none.
  s.warpWanted = false;
  position = s.warpTo;
  return true;
}

void Input::SetKeyHeld(Key key, bool held) {
  if (ButtonState* state = KeyState(key)) state->Set(held);
}

void Input::SetMouseButtonHeld(int button, bool held) {
  ButtonState* state = MouseState(button);
  if (!state) return;
  state->Set(held);
  InputState& s = State();
  s.mouseSeen = true;
  // The mouse drives the pointer unless a finger already does.
  if (button == 0 && s.pointerTouch < 0) {
    s.pointer.Set(held);
    // After a touch the pointer still stands where the finger was, so a click without mouse
    // movement has to bring it back to the mouse.
    s.pointerPosition = s.mousePosition;
  }
}

void Input::SetMousePosition(glm::vec2 position) {
  InputState& s = State();
  s.mousePosition = position;
  // Other mouse state still changes while a finger has the pointer; only the pointer's position is
  // held back.
  if (s.pointerTouch < 0) s.pointerPosition = position;
}

void Input::AddMouseDelta(glm::vec2 delta) {
  // Added up, because several movements can arrive in one frame. A zero delta doesn't count as
  // seeing a mouse.
  State().mouseDelta += delta;
  if (delta != glm::vec2(0.f)) State().mouseSeen = true;
}
void Input::AddScroll(glm::vec2 delta) {
  State().scroll += delta;
}

void Input::SimulatePointerDown(glm::vec2 position) {
  // Moves first, because the press copies the mouse position into the pointer.
  SimulatePointerMove(position);
  SetMouseButtonHeld(0, true);
}

void Input::SimulatePointerMove(glm::vec2 position) {
  // The delta needs the old position, so it comes before SetMousePosition; the other way round it
  // would be zero.
  AddMouseDelta(position - State().mousePosition);
  SetMousePosition(position);
}

void Input::SimulatePointerUp(glm::vec2 position) {
  SimulatePointerMove(position);
  SetMouseButtonHeld(0, false);
}

void Input::SimulateTouch(int id, TouchPhase phase, glm::vec2 position) {
  InputState& s = State();
  // Finished touches stay listed until EndFrame. Skipping them lets the same id begin again within
  // the frame as a separate touch.
  auto it = std::find_if(s.touches.begin(), s.touches.end(), [id](const Touch& t) {
    return t.id == id && t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
  });
  if (phase == TouchPhase::Began) {
    if (it != s.touches.end()) return;  // already down
    s.touches.push_back(Touch{id, TouchPhase::Began, position, {0.f, 0.f}});
    if (!s.mouseSeen) s.touchFirst = true;
    // The first finger takes the pointer unless the mouse is holding it. Later fingers are listed
    // as touches but don't move it.
    if (s.pointerTouch < 0 && !s.pointer.held) {
      s.pointerTouch = id;
      s.pointerPosition = position;
      s.pointer.Set(true);
    }
    return;
  }
  if (it == s.touches.end()) return;
  // Adds up over the frame before the position is replaced: moves from 10 to 14 to 20 give 10.
  it->delta += position - it->position;
  it->position = position;
  if (phase == TouchPhase::Moved || phase == TouchPhase::Stationary) {
    // Began is kept for the whole frame even if the finger moves, so readers don't miss the start.
    // An end or a cancel does replace it.
    if (it->phase != TouchPhase::Began && phase == TouchPhase::Moved) it->phase = TouchPhase::Moved;
  } else {
    it->phase = phase;
  }
  if (s.pointerTouch == id) {
    s.pointerPosition = position;
    if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
      s.pointer.Set(false);
      // Fingers still down don't inherit the pointer; it goes to the next touch that begins, or
      // back to the mouse.
      s.pointerTouch = -1;
    }
  }
}

int Input::ConnectGamepad(int deviceId) {
  // Connecting a known device again returns its present index and keeps its state.
  int index = GamepadIndex(deviceId);
  if (index >= 0) return index;
  State().pads.push_back(PadState{deviceId, {}, {}, {}});
  return GamepadCount() - 1;
}

void Input::DisconnectGamepad(int deviceId) {
  // Pads after the removed one move down an index, so look indices up again with GamepadIndex
  // instead of storing them.
  std::erase_if(State().pads, [deviceId](const PadState& p) { return p.deviceId == deviceId; });
}

int Input::GamepadIndex(int deviceId) {
  const auto& pads = State().pads;
  for (size_t i = 0; i < pads.size(); ++i)
    if (pads[i].deviceId == deviceId) return static_cast<int>(i);
  return -1;
}

void Input::SetGamepadAxis(int pad, GamepadAxis axis, float value) {
  PadState* state = Pad(pad);
  const auto index = static_cast<size_t>(axis);
  if (!state || index >= state->axes.size()) return;
  const bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
  // Triggers have no negative half. The limit of 1 also keeps the rescaled value from going past
  // 1.
  value = std::clamp(value, trigger ? 0.f : -1.f, 1.f);
  // Rescaled past the dead zone so a stick starts moving smoothly from 0.
  const float magnitude = std::abs(value);
  // With a dead zone of 0.2, for example, 0.6 becomes (0.6 - 0.2) / 0.8 = 0.5 and a full push
  // stays 1. The sign is put back last, and triggers go through the same step.
  value = magnitude < kStickDeadZone
              ? 0.f
              : std::copysign((magnitude - kStickDeadZone) / (1 - kStickDeadZone), value);
  state->axes[index] = value;
}

void Input::SetGamepadButton(int pad, GamepadButton button, bool held) {
  PadState* state = Pad(pad);
  const auto index = static_cast<size_t>(button);
  if (state && index < state->buttons.size()) state->buttons[index].Set(held);
}

void Input::EndFrame() {
  InputState& s = State();
  for (ButtonState& k : s.keys) k.EndFrame();
  for (ButtonState& m : s.mouse) m.EndFrame();
  s.pointer.EndFrame();
  for (PadState& pad : s.pads) {
    for (ButtonState& b : pad.buttons) b.EndFrame();
    // Must be copied before the next frame's axis events, or a trigger crossing its threshold
    // couldn't be noticed.
    pad.lastAxes = pad.axes;
  }
  ++FrameCounter();
  s.mouseDelta = s.scroll = glm::vec2(0.f);
  s.cursorLockTakenBack = false;
  // Finished touches go before the loop below, which would otherwise turn them into Stationary
  // ones that never leave.
  std::erase_if(s.touches, [](const Touch& t) {
    return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
  });
  for (Touch& t : s.touches) {
    t.phase = TouchPhase::Stationary;
    t.delta = glm::vec2(0.f);
  }
}

void Input::Reset() {
  // Also forgets connected pads and whether touch came first, so pads have to be connected again.
  // The frame counter runs on.
  State() = InputState{};
}

}  // namespace tps
