// Who holds the mouse: play asks for the lock, open panels, the touch controls, Left Alt and the app
// going to the background give it back; a press made as play never clicks a button that appears under
// it, and a screen that holds its input back takes no tap until its time is up.
#include <gtest/gtest.h>

#include <cmath>

#include "../testbed/UiTestBuilder.h"
#include "../testbed/UiTestReceiver.h"
#include "platform/core/World.h"
#include "platform/input/GamepadCursor.h"
#include "platform/input/Input.h"
#include "platform/input/InputActions.h"
#include "platform/input/PointerLock.h"
#include "platform/input/TouchControls.h"
#include "platform/ui/Button.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiInputDelay.h"
#include "platform/window/Screen.h"

namespace tps {
namespace {

constexpr glm::vec2 kScreenCentre{960, 540};

class PointerLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize({1920, 1080}, {1920, 1080});
    Input::Reset();
    PointerLock::Reset();
    UiEventSystem::Reset();
    TouchControls::SetShownOnDesktop(false);
    Ui::Start(true);
    play = world.CreateGameObject("Play");
    play->SetActive(false);
    play->AddComponent<PointerLockRequest>();
    receiver = world.CreateGameObject("Receiver")->AddComponent<UiTestReceiver>();
  }
  void TearDown() override {
    Ui::Stop();
    PointerLock::Reset();
    UiEventSystem::Reset();
    Input::Reset();
    TouchControls::SetShownOnDesktop(false);
    Screen::SetSize({Screen::kDefaultWidth, Screen::kDefaultHeight}, {1280, 720});
  }
  /// A panel that wants the cursor, closed.
  GameObject* Panel(const char* name) {
    GameObject* panel = world.CreateGameObject(name);
    panel->SetActive(false);
    panel->AddComponent<PointerFreePanel>();
    return panel;
  }
  /// A screen with one button over the middle of the window that notes its clicks; hidden.
  GameObject* ScreenWithButton(const char* name) {
    GameObject* canvas = UiTestBuilder::Canvas(name);
    Button* button = UiTestBuilder::ButtonAt(canvas, "Restart", {0, 0}, {400, 200});
    button->onClickTargets = {&receiver->gameObject()};
    button->onClickOperations = {"TakeText"};
    button->onClickArguments = {"\"Restart\""};
    canvas->SetActive(false);
    return canvas;
  }
  /// One frame as the app runs it; returns what the player controller would read in it.
  ShooterActions Frame() {
    world.Frame(1.0 / 60);
    ShooterActions actions = InputActions::Read();
    Input::EndFrame();
    return actions;
  }
  /// Mouse motion and the left button held for this frame.
  ShooterActions FrameWithMouse() {
    Input::AddMouseDelta({12, -4});
    Input::SetMouseButtonHeld(0, true);
    ShooterActions a = Frame();
    Input::SetMouseButtonHeld(0, false);
    return a;
  }
  static bool MouseReached(const ShooterActions& a) { return a.fireHeld || a.look != glm::vec2(0.f); }

  World world;
  GameObject* play = nullptr;
  UiTestReceiver* receiver = nullptr;
};

TEST_F(PointerLockTest, PlayHoldsTheLockWhileNoPanelIsOpen) {
  EXPECT_TRUE(MouseReached(FrameWithMouse())) << "nothing asked: the mouse is left as it is, and plays";
  EXPECT_FALSE(Input::CursorLocked());

  play->SetActive(true);
  EXPECT_TRUE(Input::CursorLocked());
  EXPECT_FALSE(MouseReached(FrameWithMouse())) << "the first frames of a lock drop the jump to it";
  EXPECT_FALSE(MouseReached(FrameWithMouse()));
  EXPECT_TRUE(MouseReached(FrameWithMouse()));

  // Panels open and close in any order; the lock comes back only when the last one closes.
  GameObject* pause = Panel("Pause");
  GameObject* shop = Panel("Shop");
  pause->SetActive(true);
  EXPECT_FALSE(Input::CursorLocked());
  EXPECT_FALSE(MouseReached(FrameWithMouse())) << "a free cursor over a panel is not play";
  shop->SetActive(true);
  pause->SetActive(false);
  EXPECT_FALSE(Input::CursorLocked()) << "one panel still open";
  shop->SetActive(false);
  EXPECT_TRUE(Input::CursorLocked()) << "given back on resume";
  Frame();
  Frame();
  EXPECT_TRUE(MouseReached(FrameWithMouse()));

  // A panel destroyed while open (its scene unloaded) counts as closed.
  GameObject* results = Panel("Results");
  results->SetActive(true);
  world.Destroy(results);
  Frame();
  EXPECT_TRUE(Input::CursorLocked());

  play->SetActive(false);
  EXPECT_FALSE(Input::CursorLocked()) << "play over: the cursor is free";
  EXPECT_EQ(PointerLock::askers(), 0);
  EXPECT_EQ(PointerLock::openPanels(), 0);
}

TEST_F(PointerLockTest, TouchControlsAltAndTheBackgroundFreeTheCursor) {
  play->SetActive(true);
  ASSERT_TRUE(Input::CursorLocked());

  Input::SetKeyHeld(Key::LeftAlt, true);
  Frame();
  EXPECT_FALSE(Input::CursorLocked()) << "Alt held frees the cursor for the HUD's buttons";
  Input::SetKeyHeld(Key::LeftAlt, false);
  Frame();
  EXPECT_TRUE(Input::CursorLocked());

  PointerLock::SetAppPaused(true);
  EXPECT_FALSE(Input::CursorLocked());
  PointerLock::SetAppPaused(false);
  EXPECT_TRUE(Input::CursorLocked());

  TouchControls::SetShownOnDesktop(true);
  Frame();
  EXPECT_FALSE(Input::CursorLocked()) << "the on-screen controls want the pointer";
  EXPECT_FALSE(MouseReached(FrameWithMouse())) << "the mouse plays through the controls, not raw";
}

TEST_F(PointerLockTest, APressMadeAsPlayNeverClicksAButtonThatAppearsUnderIt) {
  GameObject* failed = ScreenWithButton("Failed");
  failed->AddComponent<PointerFreePanel>();
  play->SetActive(true);
  Input::SetMousePosition(kScreenCentre);

  // Firing with a HUD button under the hidden cursor: the shot is not a click.
  GameObject* hud = ScreenWithButton("Hud");
  hud->SetActive(true);
  Input::SetMouseButtonHeld(0, true);
  Frame();
  Input::SetMouseButtonHeld(0, false);
  Frame();
  EXPECT_EQ(receiver->calls, 0) << "a locked cursor clicks nothing";
  hud->SetActive(false);

  // Firing: the button goes down while locked, the screen opens under the cursor, the button comes up.
  Input::SetMouseButtonHeld(0, true);
  Frame();
  failed->SetActive(true);
  EXPECT_FALSE(Input::CursorLocked());
  Frame();
  Input::SetMouseButtonHeld(0, false);
  Frame();
  EXPECT_EQ(receiver->calls, 0) << "the press began as fire";

  // A press that begins on the screen clicks.
  Input::SimulatePointerDown(kScreenCentre);
  Frame();
  Input::SimulatePointerUp(kScreenCentre);
  Frame();
  EXPECT_EQ(receiver->journal, "TakeText:Restart");
}

TEST_F(PointerLockTest, APadMovesTheFreePointerAndItsSouthButtonClicks) {
  GameObject* menu = ScreenWithButton("Menu");
  menu->SetActive(true);
  Input::SetMousePosition({100, 100});
  const int pad = Input::ConnectGamepad(7);
  // Full right and down (the stick reads y up) for a second: 900 points each way, kept on the screen.
  Input::SetGamepadAxis(pad, GamepadAxis::LeftX, 1.f);
  Input::SetGamepadAxis(pad, GamepadAxis::LeftY, -1.f);
  Frame();
  const glm::vec2 step = Input::MousePosition() - glm::vec2(100, 100);
  EXPECT_NEAR(step.x, GamepadCursor::kSpeed * std::sqrt(0.5f) / 60.f, 0.5f) << "a diagonal is no faster";
  for (int frame = 0; frame < 240; ++frame) Frame();
  EXPECT_EQ(Input::MousePosition(), glm::vec2(1919, 1079)) << "kept inside the screen";
  glm::vec2 warp;
  EXPECT_TRUE(Input::TakeMouseWarp(warp)) << "the system cursor follows";

  // Back to the button by the d-pad's left, then A presses and lets go over it: a click.
  Input::SetGamepadAxis(pad, GamepadAxis::LeftX, 0.f);
  Input::SetGamepadAxis(pad, GamepadAxis::LeftY, 0.f);
  Input::SetMousePosition(kScreenCentre);
  Input::SetGamepadButton(pad, GamepadButton::South, true);
  Frame();
  Input::SetGamepadButton(pad, GamepadButton::South, false);
  Frame();
  EXPECT_EQ(receiver->journal, "TakeText:Restart");

  // Play that holds the lock keeps the pad for play: the pointer stays and A clicks nothing.
  play->SetActive(true);
  Input::SetGamepadAxis(pad, GamepadAxis::LeftX, 1.f);
  Input::SetGamepadButton(pad, GamepadButton::South, true);
  Frame();
  Input::SetGamepadButton(pad, GamepadButton::South, false);
  Frame();
  EXPECT_EQ(Input::MousePosition(), kScreenCentre);
  EXPECT_EQ(receiver->calls, 1);
}

TEST_F(PointerLockTest, AScreenThatHoldsItsInputBackTakesNoTapUntilItsTimeIsUp) {
  GameObject* failed = ScreenWithButton("Failed");
  auto* delay = failed->AddComponent<UiInputDelay>();
  Button* restart = failed->Find("Restart")->GetComponent<Button>();

  failed->SetActive(true);
  for (int frame = 0; frame < 27; ++frame) {  // 0.45 s
    restart->Press();
    UiEventSystem::Click(kScreenCentre);
    Frame();
  }
  EXPECT_TRUE(delay->isHolding());
  EXPECT_EQ(receiver->calls, 0) << "taps and clicks in the first half second";
  for (int frame = 0; frame < 4; ++frame) Frame();
  EXPECT_FALSE(delay->isHolding());
  UiEventSystem::Click(kScreenCentre);
  EXPECT_EQ(receiver->calls, 1);

  // Shown again, it holds back again.
  failed->SetActive(false);
  failed->SetActive(true);
  restart->Press();
  EXPECT_EQ(receiver->calls, 1);
}

}  // namespace
}  // namespace tps
