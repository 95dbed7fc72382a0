// Gamepads as the shooter reads them: sticks, triggers with their press edge, buttons, the run toggle.
#include <cmath>
#include <functional>

#include <gtest/gtest.h>

#include "../testbed/ShooterActionsPrinter.h"
#include "platform/input/GamepadActions.h"
#include "platform/input/Input.h"
#include "platform/input/InputActions.h"

namespace tps {
namespace {

// Feeds simulated pads through Input and checks the ShooterActions that come out. Input and
// GamepadActions keep static state, so the fixture resets both before and after each test. A test
// sets axes and buttons, reads, and calls Input::EndFrame to step to the next frame, after which a
// press still counts as held but no longer as new. The last test reads through InputActions
// instead, where the keyboard joins in.
constexpr float kFrame = 1.f / 60.f;

class GamepadActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    GamepadActions::Reset();
    // Later calls take the returned value, not the 3 passed in here.
    pad = Input::ConnectGamepad(3);
  }
  void TearDown() override {
    Input::Reset();
    GamepadActions::Reset();
  }
  // Starts from blank actions, so the result comes from the pads alone. It does not end the frame:
  // two reads in a row see the same input.
  static ShooterActions Read() {
    ShooterActions a;
    GamepadActions::AddTo(a, kFrame);
    return a;
  }
  int pad = 0;
};

// Fields that are not set keep their defaults. Comparing the whole struct therefore also catches
// an input that sets off an extra action.
ShooterActions With(const std::function<void(ShooterActions&)>& set) {
  ShooterActions a;
  set(a);
  return a;
}

TEST_F(GamepadActionsTest, ButtonsAndSticksMapToActions) {
  struct Case {
    const char* what;
    std::function<void(int)> input;
    ShooterActions expected;
  };
  // The inner lambdas capture by value because the parameters are gone by the time a case runs.
  auto button = [](GamepadButton b) { return [b](int pad) { Input::SetGamepadButton(pad, b, true); }; };
  auto axis = [](GamepadAxis x, float v) { return [x, v](int pad) { Input::SetGamepadAxis(pad, x, v); }; };
  // What a fully pushed stick turns in one frame; at a speed of 120 it would be 2.
  const float lookPerFrame = GamepadActions::kLookSpeed * kFrame;
  const Case cases[] = {
      {"left stick up is forward", axis(GamepadAxis::LeftY, -1.f), With([](auto& a) {
         // The axis is negative when pushed up while forward is positive, so the sign flips. Look
         // keeps the axis's sign, as the right stick cases show.
         a.move = {0, 1};
       })},
      {"left stick right", axis(GamepadAxis::LeftX, 1.f), With([](auto& a) {
         a.move = {1, 0};
       })},
      {"inside the dead zone", axis(GamepadAxis::LeftX, 0.1f), ShooterActions{}},
      {"right stick right", axis(GamepadAxis::RightX, 1.f), With([&](auto& a) {
         a.look = {lookPerFrame, 0};
       })},
      {"right stick down", axis(GamepadAxis::RightY, 1.f), With([&](auto& a) {
         a.look = {0, lookPerFrame};
       })},
      {"right trigger", axis(GamepadAxis::RightTrigger, 0.8f),
       With([](auto& a) { a.fireHeld = a.firePressed = true; })},
      {"a light touch of the trigger", axis(GamepadAxis::RightTrigger, 0.3f), ShooterActions{}},
      {"left trigger", axis(GamepadAxis::LeftTrigger, 1.f), With([](auto& a) { a.aimHeld = true; })},
      {"south", button(GamepadButton::South), With([](auto& a) { a.jumpPressed = true; })},
      {"east", button(GamepadButton::East), With([](auto& a) { a.crouchHeld = true; })},
      {"west", button(GamepadButton::West), With([](auto& a) { a.reloadPressed = true; })},
      {"right shoulder", button(GamepadButton::RightShoulder),
       With([](auto& a) { a.grenadePressed = true; })},
      {"north", button(GamepadButton::North), With([](auto& a) { a.weaponCycle = 1; })},
      {"d-pad right", button(GamepadButton::DpadRight), With([](auto& a) { a.weaponCycle = 1; })},
      {"left shoulder", button(GamepadButton::LeftShoulder), With([](auto& a) { a.weaponCycle = -1; })},
      {"d-pad left", button(GamepadButton::DpadLeft), With([](auto& a) { a.weaponCycle = -1; })},
      {"start", button(GamepadButton::Start), With([](auto& a) { a.pausePressed = true; })},
      {"d-pad up", button(GamepadButton::DpadUp), With([](auto& a) { a.emotePressed = true; })},
  };
  for (const Case& c : cases) {
    // Keeps one case's held buttons and edges out of the next; the pad is then connected again.
    Input::Reset();
    GamepadActions::Reset();
    pad = Input::ConnectGamepad(3);
    c.input(pad);
    EXPECT_EQ(Read(), c.expected) << c.what;
  }
}

TEST_F(GamepadActionsTest, EdgesLastOneFrameAndLookScalesWithTheFrame) {
  Input::SetGamepadAxis(pad, GamepadAxis::RightTrigger, 1.f);
  Input::SetGamepadButton(pad, GamepadButton::South, true);
  Input::SetGamepadAxis(pad, GamepadAxis::RightX, -0.5f);
  // Nothing was read in the frame of the press, yet the edges are gone afterwards: they belong to
  // the frame, not to the first read.
  Input::EndFrame();
  ShooterActions a;
  GamepadActions::AddTo(a, 0.1f);
  EXPECT_TRUE(a.fireHeld);
  EXPECT_FALSE(a.firePressed);
  EXPECT_FALSE(a.jumpPressed);
  // Travel beyond the dead zone is stretched to 0 to 1. With a dead zone of 0.2, a push of 0.5
  // would give 0.3 / 0.8 = 0.375.
  const float half = (0.5f - Input::kStickDeadZone) / (1 - Input::kStickDeadZone);  // past the dead zone
  EXPECT_FLOAT_EQ(a.look.x, -half * GamepadActions::kLookSpeed * 0.1f);
}

TEST_F(GamepadActionsTest, ClickingTheLeftStickRunsUntilItComesBack) {
  Input::SetGamepadAxis(pad, GamepadAxis::LeftY, -1.f);
  EXPECT_FALSE(Read().run);
  Input::SetGamepadButton(pad, GamepadButton::LeftStick, true);
  EXPECT_TRUE(Read().run);
  EXPECT_TRUE(Read().run);  // a second read in the frame does not toggle back
  Input::EndFrame();
  Input::SetGamepadButton(pad, GamepadButton::LeftStick, false);
  // Letting go of the button does not end the run.
  EXPECT_TRUE(Read().run);
  Input::EndFrame();
  Input::SetGamepadAxis(pad, GamepadAxis::LeftY, 0.f);
  // Centring the stick clears the toggle, so pushing forward again below only walks until the next
  // click.
  EXPECT_FALSE(Read().run);
  Input::EndFrame();
  Input::SetGamepadAxis(pad, GamepadAxis::LeftY, -1.f);
  EXPECT_FALSE(Read().run);
}

TEST_F(GamepadActionsTest, PadsMergeWithTheKeyboard) {
  const int second = Input::ConnectGamepad(4);
  Input::SetGamepadAxis(second, GamepadAxis::LeftX, 1.f);
  Input::SetKeyHeld(Key::W, true);
  Input::SetGamepadButton(pad, GamepadButton::North, true);
  Input::SetKeyHeld(Key::E, true);
  ShooterActions a = InputActions::Read();
  // W gives (0, 1) and the stick (1, 0); their sum has length 1.414 and is scaled back to about
  // (0.707, 0.707).
  EXPECT_FLOAT_EQ(a.move.x, std::sqrt(0.5f));  // both, kept to length 1
  EXPECT_FLOAT_EQ(a.move.y, std::sqrt(0.5f));
  EXPECT_EQ(a.weaponCycle, 1);  // one step even when two devices ask
}

}  // namespace
}  // namespace tps
