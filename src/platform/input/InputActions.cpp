#include "platform/input/InputActions.h"

#include <glm/geometric.hpp>

#include "platform/input/Input.h"

namespace tps {

ShooterActions InputActions::Read() {
  ShooterActions a;
  a.move = {static_cast<float>(Input::GetKey(Key::D)) - static_cast<float>(Input::GetKey(Key::A)),
            static_cast<float>(Input::GetKey(Key::W)) - static_cast<float>(Input::GetKey(Key::S))};
  if (glm::length(a.move) > 1.f) a.move = glm::normalize(a.move);
  a.look = Input::MouseDelta();
  a.run = Input::GetKey(Key::LeftShift);
  a.fireHeld = Input::GetMouseButton(0);
  a.firePressed = Input::GetMouseButtonDown(0);
  a.aimHeld = Input::GetMouseButton(1);
  a.reloadPressed = Input::GetKeyDown(Key::R);
  a.jumpPressed = Input::GetKeyDown(Key::Space);
  a.crouchHeld = Input::GetKey(Key::C);
  a.grenadePressed = Input::GetKeyDown(Key::G);
  a.pausePressed = Input::GetKeyDown(Key::Escape);
  return a;
}

}  // namespace tps
