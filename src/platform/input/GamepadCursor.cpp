#include "platform/input/GamepadCursor.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"

namespace tps {
namespace {

struct CursorState {
  bool holding = false;  // the pad's South is holding the left mouse button
};

CursorState& State() {
  static CursorState state;
  return state;
}

}  // namespace

void GamepadCursor::Update(float realSeconds, glm::vec2 screenSize) {
  CursorState& s = State();
  if (!Drives()) {
    if (s.holding) Input::SetMouseButtonHeld(0, false);
    s.holding = false;
    return;
  }
  glm::vec2 move{Input::GetGamepadAxis(0, GamepadAxis::LeftX), Input::GetGamepadAxis(0, GamepadAxis::LeftY)};
  move.x += static_cast<float>(Input::GetGamepadButton(0, GamepadButton::DpadRight)) -
            static_cast<float>(Input::GetGamepadButton(0, GamepadButton::DpadLeft));
  // Sticks read y up; screen points run y down.
  move.y = -move.y + static_cast<float>(Input::GetGamepadButton(0, GamepadButton::DpadDown)) -
           static_cast<float>(Input::GetGamepadButton(0, GamepadButton::DpadUp));
  if (glm::length(move) > 1.f) move = glm::normalize(move);
  if (move != glm::vec2(0.f)) {
    const glm::vec2 to = glm::clamp(Input::MousePosition() + move * kSpeed * realSeconds, glm::vec2(0.f),
                                    screenSize - glm::vec2(1.f));
    Input::SetMousePosition(to);
    Input::RequestMouseWarp(to);
  }
  const bool south = Input::GetGamepadButton(0, GamepadButton::South);
  if (south != s.holding) {
    Input::SetMouseButtonHeld(0, south);
    s.holding = south;
  }
}

bool GamepadCursor::Drives() {
  // Not while play looks with a locked mouse, nor while the on-screen controls take the pointer.
  return Input::GamepadCount() > 0 && !Input::CursorLocked() && !TouchControls::Wanted();
}

void GamepadCursor::Reset() {
  State() = CursorState{};
}

}  // namespace tps
