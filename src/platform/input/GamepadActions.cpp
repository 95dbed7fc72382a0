/*
 * Merges the gamepads into the frame's ShooterActions. Values are added to or combined with what
 * is already there, so other input sources filled in earlier are kept. Only the run toggle
 * outlives the call; the rest is read from Input, so this must run before Input::EndFrame clears
 * the presses.
 */
#include "platform/input/GamepadActions.h"

#include <glm/geometric.hpp>

#include "platform/input/Input.h"

namespace tps {
namespace {

struct RunToggle {
  bool on = false;
  int64_t frame = -1;  // the frame of the last click, so reading twice in a frame toggles once
};

RunToggle& Run() {
  static RunToggle run;
  return run;
}

}  // namespace

void GamepadActions::AddTo(ShooterActions& a, float deltaTime) {
  const int64_t frame = Input::FrameIndex();
  bool anyStickMoved = false, runClicked = false;
  for (int pad = 0; pad < Input::GamepadCount(); ++pad) {
    auto axis = [pad](GamepadAxis axis) { return Input::GetGamepadAxis(pad, axis); };
    auto held = [pad](GamepadButton b) { return Input::GetGamepadButton(pad, b); };
    auto down = [pad](GamepadButton b) { return Input::GetGamepadButtonDown(pad, b); };
    auto pulled = [pad](GamepadAxis trigger) { return Input::GetGamepadAxis(pad, trigger) >= kTriggerPull; };
    // Makes a press out of an axis: true only in the frame that crosses the threshold. From 0.3 to
    // 0.6 counts, from 0.6 to 0.7 does not.
    auto pulledNow = [pad, &pulled](GamepadAxis trigger) {
      return pulled(trigger) && Input::GetGamepadAxisLastFrame(pad, trigger) < kTriggerPull;
    };

    const glm::vec2 stick{axis(GamepadAxis::LeftX), -axis(GamepadAxis::LeftY)};  // up on the stick is forward
    a.move += stick;
    anyStickMoved = anyStickMoved || stick != glm::vec2(0.f);
    // A held stick is a turning speed, so it is scaled by time: half a push for 0.016 s gives 900
    // * 0.5 * 0.016 = 7.2 units.
    a.look += glm::vec2(axis(GamepadAxis::RightX), axis(GamepadAxis::RightY)) * kLookSpeed * deltaTime;
    a.fireHeld = a.fireHeld || pulled(GamepadAxis::RightTrigger);
    a.firePressed = a.firePressed || pulledNow(GamepadAxis::RightTrigger);
    a.aimHeld = a.aimHeld || pulled(GamepadAxis::LeftTrigger);
    a.jumpPressed = a.jumpPressed || down(GamepadButton::South);
    a.crouchHeld = a.crouchHeld || held(GamepadButton::East);
    a.reloadPressed = a.reloadPressed || down(GamepadButton::West);
    a.grenadePressed = a.grenadePressed || down(GamepadButton::RightShoulder);
    a.pausePressed = a.pausePressed || down(GamepadButton::Start);
    a.emotePressed = a.emotePressed || down(GamepadButton::DpadUp);
    // North and d-pad right together still make one step for a pad, and a step each way cancels
    // out.
    if (down(GamepadButton::North) || down(GamepadButton::DpadRight)) a.weaponCycle += 1;
    if (down(GamepadButton::LeftShoulder) || down(GamepadButton::DpadLeft)) a.weaponCycle -= 1;
    runClicked = runClicked || down(GamepadButton::LeftStick);
  }
  RunToggle& run = Run();
  // Clicks are gathered over the pads first, so two pads clicked in one frame toggle once.
  if (runClicked && run.frame != frame) {
    run.on = !run.on;
    run.frame = frame;
  } else if (!anyStickMoved && !runClicked) {
    // A click with the stick centred doesn't land here, so it holds for its own frame. Input's
    // dead zone makes a resting stick read exactly 0, which the test for movement relies on.
    run.on = false;
  }
  a.run = a.run || run.on;
}

void GamepadActions::Reset() {
  Run() = RunToggle{};
}

}  // namespace tps
