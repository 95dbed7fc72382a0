/*
 * Merges keyboard, mouse, gamepads and touch controls into one set of actions for the frame. The
 * bindings fill the result first, then the gamepad and touch code add to that same value. The
 * limits on movement and weapon cycling come last because they apply to the merged sums.
 */
#include "platform/input/InputActions.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "platform/input/GamepadActions.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/input/PointerLock.h"
#include "platform/input/TouchControls.h"
#include "platform/time/Time.h"
#include "platform/ui/UiEventSystem.h"

namespace tps {

ShooterActions InputActions::Read() {
  using Action = InputBindings::Action;
  const InputBindings& b = InputBindings::Current();
  // A mouse working the on-screen controls (--touch on a desktop) is not also aiming and firing, nor is
  // a free cursor in a mode that looks with a locked one.
  const bool mouse =
      !TouchControls::AnyHolds(UiEventSystem::kMousePointer) && PointerLock::MouseIsPlayInput();
  auto held = [&](Action action) { return b.Held(action, mouse); };
  auto pressed = [&](Action action) { return b.Pressed(action, mouse); };

  ShooterActions a;
  // Opposite directions cancel: forward and back held together give 1 - 1 = 0.
  a.move = {static_cast<float>(held(Action::MoveRight)) - static_cast<float>(held(Action::MoveLeft)),
            static_cast<float>(held(Action::MoveForward)) - static_cast<float>(held(Action::MoveBack))};
  if (mouse) a.look = Input::MouseDelta();
  a.run = held(Action::Run);
  a.fireHeld = held(Action::Fire);
  a.firePressed = pressed(Action::Fire);
  a.aimHeld = held(Action::Aim);
  a.reloadPressed = pressed(Action::Reload);
  a.jumpPressed = pressed(Action::Jump);
  a.crouchHeld = held(Action::Crouch);
  a.grenadePressed = pressed(Action::Grenade);
  // The lowest slot wins: weapons 2 and 5 pressed together give slot 1. The cast needs Weapon1 to
  // Weapon9 to stay consecutive in the enum.
  for (int slot = 0; slot < 9 && a.weaponSlotPressed < 0; ++slot)
    if (pressed(static_cast<Action>(static_cast<int>(Action::Weapon1) + slot))) a.weaponSlotPressed = slot;
  a.weaponCycle =
      static_cast<int>(pressed(Action::WeaponNext)) - static_cast<int>(pressed(Action::WeaponPrevious));
  a.pausePressed = pressed(Action::Pause);
  a.pointerTakenBack = Input::CursorLockTakenBack();
  a.emotePressed = pressed(Action::Emote);

  GamepadActions::AddTo(a, Time::unscaledDeltaTime());
  TouchControls::AddAllTo(a);

  // Forward plus right is (1, 1), length 1.41, and becomes about (0.71, 0.71). Shorter moves keep
  // their length, and a zero vector never reaches normalize.
  if (glm::length(a.move) > 1.f) a.move = glm::normalize(a.move);
  a.weaponCycle = std::clamp(a.weaponCycle, -1, 1);
  return a;
}

}  // namespace tps
