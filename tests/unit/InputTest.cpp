// The input facade as code drives it: edges, pointer, touches and gamepads, frame by frame.
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace tps {
namespace {

// The tests play the part of the platform: they push key, pointer, touch and pad events into the
// static Input and read them back through its queries. Input::EndFrame() marks the frame border,
// where edges and deltas are cleared and finished touches dropped, while held state carries on.
// All of this is shared by the process, so the fixture resets it around each test.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override { Input::Reset(); }
  void TearDown() override { Input::Reset(); }
};

TEST_F(InputTest, KeyEdgesLastOneFrame) {
  Input::SetKeyHeld(Key::W, true);
  EXPECT_TRUE(Input::GetKeyDown(Key::W));
  EXPECT_TRUE(Input::GetKey("w"));
  Input::SetKeyHeld(Key::W, true);  // a repeat is no new edge
  Input::EndFrame();
  EXPECT_FALSE(Input::GetKeyDown(Key::W));
  EXPECT_TRUE(Input::GetKey(Key::W));
  // The release is an edge too: it shows at once, beside a hold that has already ended, and is
  // gone after the next EndFrame.
  Input::SetKeyHeld(Key::W, false);
  EXPECT_TRUE(Input::GetKeyUp(Key::W));
  EXPECT_FALSE(Input::GetKey(Key::W));
  Input::EndFrame();
  EXPECT_FALSE(Input::GetKeyUp(Key::W));

  // Tapped within one frame: both edges are seen, and the key is not held.
  Input::SetKeyHeld(Key::Space, true);
  Input::SetKeyHeld(Key::Space, false);
  EXPECT_TRUE(Input::GetKeyDown(Key::Space));
  EXPECT_TRUE(Input::GetKeyUp(Key::Space));
  EXPECT_FALSE(Input::GetKey(Key::Space));
}

TEST_F(InputTest, KeyNamesReadBothWays) {
  for (Key key :
       {Key::A, Key::Z, Key::Num0, Key::Num9, Key::Space, Key::LeftShift, Key::Escape, Key::F3, Key::F12})
    EXPECT_EQ(KeyFromName(KeyName(key)), key) << KeyName(key);
  EXPECT_EQ(KeyFromName("Left Shift"), Key::LeftShift);
  // An unknown name becomes Key::None, and asking for it by name reads as not held.
  EXPECT_EQ(KeyFromName("hyper"), Key::None);
  EXPECT_FALSE(Input::GetKey("hyper"));
}

TEST_F(InputTest, PointerFollowsTheMouseOrTheFirstFinger) {
  // The simulated pointer also acts as mouse button 0, so code that reads the mouse sees the same
  // press.
  Input::SimulatePointerDown({100, 50});
  EXPECT_TRUE(Input::PointerPressed());
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(100, 50));
  Input::EndFrame();
  Input::SimulatePointerMove({130, 40});
  // The delta is measured from the last position: 130 - 100 = 30 and 40 - 50 = -10.
  EXPECT_EQ(Input::MouseDelta(), glm::vec2(30, -10));
  Input::SimulatePointerUp({130, 40});
  EXPECT_TRUE(Input::PointerReleased());
  Input::EndFrame();
  EXPECT_EQ(Input::MouseDelta(), glm::vec2(0, 0));

  // A finger takes the pointer; a second finger does not move it.
  Input::SimulateTouch(7, TouchPhase::Began, {10, 10});
  Input::SimulateTouch(8, TouchPhase::Began, {500, 300});
  EXPECT_TRUE(Input::PointerPressed());
  Input::EndFrame();
  Input::SimulateTouch(8, TouchPhase::Moved, {520, 300});
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(10, 10));
  // The first finger's lift releases the pointer even though finger 8 is still down, and the
  // pointer stays where the finger left.
  Input::SimulateTouch(7, TouchPhase::Ended, {12, 10});
  EXPECT_TRUE(Input::PointerReleased());
  EXPECT_EQ(Input::PointerPosition(), glm::vec2(12, 10));
}

TEST_F(InputTest, TouchesGoThroughTheirPhases) {
  Input::SimulateTouch(1, TouchPhase::Began, {10, 20});
  Input::SimulateTouch(1, TouchPhase::Moved, {15, 20});  // moved in its first frame: still began
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // The phase stays at Began, but the movement is not lost: 15 - 10 = 5.
  EXPECT_EQ(Input::GetTouch(0).delta, glm::vec2(5, 0));
  Input::EndFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).delta, glm::vec2(0, 0));
  // The touch was Stationary a moment ago in this same frame; a move changes it to Moved straight
  // away.
  Input::SimulateTouch(1, TouchPhase::Moved, {15, 40});
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  Input::SimulateTouch(2, TouchPhase::Began, {300, 300});
  Input::EndFrame();
  Input::SimulateTouch(1, TouchPhase::Canceled, {15, 40});
  Input::SimulateTouch(9, TouchPhase::Moved, {0, 0});  // never went down: ignored
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);  // seen for its last frame
  // A canceled touch is removed here and not when the event arrives, so that it can be seen once.
  // Touch 2 then slides down to index 0, which is why code should follow a touch by id.
  Input::EndFrame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).id, 2);
}

TEST_F(InputTest, GamepadsKeepTheirIndexAndDeadZone) {
  // Pads are given indexes in the order they connect, whatever their device ids are.
  EXPECT_EQ(Input::ConnectGamepad(40), 0);
  EXPECT_EQ(Input::ConnectGamepad(41), 1);
  Input::SetGamepadAxis(1, GamepadAxis::LeftX, 0.05f);
  EXPECT_EQ(Input::GetGamepadAxis(1, GamepadAxis::LeftX), 0.f);
  // A full push still reads exactly -1, so the dead zone does not shorten the range.
  Input::SetGamepadAxis(1, GamepadAxis::LeftX, -1.f);
  EXPECT_FLOAT_EQ(Input::GetGamepadAxis(1, GamepadAxis::LeftX), -1.f);
  Input::SetGamepadAxis(1, GamepadAxis::RightTrigger, -0.5f);  // triggers do not go below 0
  EXPECT_EQ(Input::GetGamepadAxis(1, GamepadAxis::RightTrigger), 0.f);
  Input::SetGamepadButton(1, GamepadButton::South, true);
  EXPECT_TRUE(Input::GetGamepadButtonDown(1, GamepadButton::South));
  // Removing the pad at index 0 moves pad 41 from 1 to 0, and its held button moves with it.
  Input::DisconnectGamepad(40);
  EXPECT_EQ(Input::GamepadCount(), 1);
  EXPECT_EQ(Input::GamepadIndex(41), 0);
  EXPECT_TRUE(Input::GetGamepadButton(0, GamepadButton::South));
  EXPECT_FALSE(Input::GetGamepadButton(5, GamepadButton::South));  // no such pad
}

}  // namespace
}  // namespace tps
