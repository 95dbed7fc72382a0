// The on-screen touch controls on simulated fingers: the floating stick, the look area, buttons, several
// fingers at once, and switched off.
#include <cmath>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "../testbed/ShooterActionsPrinter.h"
#include "platform/app/ScenarioHost.h"
#include "platform/app/ScenarioRunner.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputActions.h"
#include "platform/input/TouchButton.h"
#include "platform/input/TouchControls.h"
#include "platform/input/TouchJoystick.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiRect.h"
#include "platform/window/Screen.h"

namespace tps {
namespace {

// On a 1920x1080 screen a canvas unit is a point. The stick's zone is the left 40 % of the lower 80 %,
// the look area the right half.
constexpr glm::vec2 kStickLanding{300, 700};
// At x = 1300 this is well past the screen's midline at 960, so a finger landing here belongs to
// the look area, and the drags of up to 50 points in these tests stay inside it.
constexpr glm::vec2 kLookStart{1300, 300};

// Builds an expected frame from a default ShooterActions plus the fields that `set` changes, so a
// test states a whole frame while naming just what differs from an idle one.
ShooterActions With(const std::function<void(ShooterActions&)>& set) {
  ShooterActions a;
  set(a);
  return a;
}

// The screen size, Input, UiEventSystem and the shown-on-desktop flag are reached through static
// calls and outlive a test, so SetUp puts them in a known state before the controls exist and
// TearDown resets what the tests change. The world is a member, new for each test.
class TouchControlsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize({1920, 1080}, {1920, 1080});
    Input::Reset();
    UiEventSystem::Reset();
    // With the flag off, the controls have to be brought up by touch input; the tests that work
    // them with a mouse or a scenario turn it on themselves.
    TouchControls::SetShownOnDesktop(false);
    Ui::Start(true);
    controls = world.CreateGameObject("Touch")->AddComponent<TouchControls>();
  }
  void TearDown() override {
    Ui::Stop();
    Input::Reset();
    TouchControls::SetShownOnDesktop(false);
    Screen::SetSize({Screen::kDefaultWidth, Screen::kDefaultHeight}, {1280, 720});
  }

  /// One frame as the app runs it; returns what the player controller would read in it.
  ShooterActions Frame() {
    // The order matters: the world's frame lets the controls act on the touches simulated since
    // the last call, Read() collects the result, and EndFrame() then closes the frame's input.
    // Ending the input before reading would lose what lasts a single frame, such as mouse
    // movement.
    world.Frame(1.0 / 60);
    ShooterActions actions = InputActions::Read();
    Input::EndFrame();
    return actions;
  }
  // Nothing is read here: the touch takes effect in the next Frame(), so several calls before it
  // count as one frame's input.
  static void Finger(int id, TouchPhase phase, glm::vec2 at) { Input::SimulateTouch(id, phase, at); }
  /// The centre of a control on the screen.
  glm::vec2 Center(const char* name) const {
    // `name` has to be an object under Pad that carries a UiRect, because the result is used
    // without a check. screenPosition() is the top-left corner, hence the half size added.
    const UiRect* rect = controls->gameObject().Find(std::string("Pad/") + name)->GetComponent<UiRect>();
    return rect->screenPosition() + rect->screenSize() * 0.5f;
  }
  TouchButton* Button(const char* name) const {
    return controls->gameObject().Find(std::string("Pad/") + name)->GetComponent<TouchButton>();
  }

  World world;
  // Owned by its game object in `world`; a test that destroys that object must point this at the
  // new component before using it again.
  TouchControls* controls = nullptr;
};

TEST_F(TouchControlsTest, TheStickFloatsWhereTheThumbLandsAndClampsAtItsRadius) {
  // Drags are written as fractions of the radius read from the component, so the cases hold for
  // another radius too.
  const float r = controls->gameObject().GetComponentInChildren<TouchJoystick>()->radius;
  // Each part of a unit vector at 45 degrees, about 0.707. A drag of (2r, 2r) is 2.83r long, so it
  // is cut to length 1 and reads (0.707, -0.707).
  const float diagonal = std::sqrt(0.5f);
  struct Case {
    glm::vec2 drag;  // screen points from the landing place
    glm::vec2 move;
    bool run;
  } cases[] = {
      {{r / 2, 0}, {0.5f, 0}, false},
      {{0, -r}, {0, 1}, true},  // up the screen is forward
      {{0, 3 * r}, {0, -1}, true},
      {{-r / 4, 0}, {-0.25f, 0}, false},
      {{2 * r, 2 * r}, {diagonal, -diagonal}, true},
  };
  // A new finger id for each case keeps the touches of one case apart from those of the next.
  int id = 1;
  for (const Case& c : cases) {
    Finger(id, TouchPhase::Began, kStickLanding);
    EXPECT_EQ(Frame(), ShooterActions{});  // landing alone does not walk
    Finger(id, TouchPhase::Moved, kStickLanding + c.drag);
    ShooterActions a = Frame();
    EXPECT_NEAR(a.move.x, c.move.x, 1e-5f) << c.drag.x << ", " << c.drag.y;
    EXPECT_NEAR(a.move.y, c.move.y, 1e-5f) << c.drag.x << ", " << c.drag.y;
    // The cases at a half and a quarter of the radius must walk, those at the full radius or
    // beyond must run.
    EXPECT_EQ(a.run, c.run) << c.drag.x << ", " << c.drag.y;
    // The base sits where the thumb landed, the knob as far out as the stick reads.
    const UiRect* base = controls->gameObject().Find("Pad/Joystick/Base")->GetComponent<UiRect>();
    const UiRect* knob = controls->gameObject().Find("Pad/Joystick/Knob")->GetComponent<UiRect>();
    EXPECT_EQ(base->screenPosition() + base->screenSize() * 0.5f, kStickLanding);
    // The knob stops at the radius even when the finger goes on: for the drag (0, 3r) it sits r
    // below the landing place, not 3r. The y term is subtracted because move.y grows upwards and
    // screen y downwards.
    const glm::vec2 knobAt = knob->screenPosition() + knob->screenSize() * 0.5f;
    EXPECT_NEAR(knobAt.x, kStickLanding.x + c.move.x * r, 1e-3f);
    EXPECT_NEAR(knobAt.y, kStickLanding.y - c.move.y * r, 1e-3f);
    Finger(id, TouchPhase::Ended, kStickLanding + c.drag);
    EXPECT_EQ(Frame(), ShooterActions{}) << "let go";
    ++id;
  }
}

TEST_F(TouchControlsTest, DraggingTheLookAreaGivesThisFramesMovement) {
  Finger(4, TouchPhase::Began, kLookStart);
  EXPECT_EQ(Frame(), ShooterActions{});
  // This move adds (40, -10) and the next one (10, 0), which together make the (50, -10) expected.
  Finger(4, TouchPhase::Moved, kLookStart + glm::vec2(40, -10));
  Finger(4, TouchPhase::Moved, kLookStart + glm::vec2(50, -10));  // two moves in one frame add up
  EXPECT_EQ(Frame(), With([](auto& a) { a.look = {50, -10}; }));
  EXPECT_EQ(Frame(), ShooterActions{});  // held still
  // Movement counts from the finger's last place, not from where it landed: (20, 0) less (50, -10)
  // is (-30, 10).
  Finger(4, TouchPhase::Moved, kLookStart + glm::vec2(20, 0));
  EXPECT_EQ(Frame(), With([](auto& a) { a.look = {-30, 10}; }));
}

TEST_F(TouchControlsTest, ButtonsActWhenTheFingerGoesDown) {
  // One row follows a button through a whole touch. One-shot actions appear in `down` alone, Fire
  // also reports being held, and the toggles stay on even after the finger lifts.
  struct Case {
    const char* button;
    ShooterActions down;   // the frame the finger lands
    ShooterActions held;   // the frames after, while it stays
    ShooterActions after;  // once it lifts
  };
  const ShooterActions none;
  const Case cases[] = {
      {"Fire", With([](auto& a) { a.fireHeld = a.firePressed = true; }),
       With([](auto& a) { a.fireHeld = true; }), none},
      {"Jump", With([](auto& a) { a.jumpPressed = true; }), none, none},
      {"Reload", With([](auto& a) { a.reloadPressed = true; }), none, none},
      {"Grenade", With([](auto& a) { a.grenadePressed = true; }), none, none},
      {"Weapon", With([](auto& a) { a.weaponCycle = 1; }), none, none},
      // Toggles: on with one tap, off with the next.
      {"Aim", With([](auto& a) { a.aimHeld = true; }), With([](auto& a) { a.aimHeld = true; }),
       With([](auto& a) { a.aimHeld = true; })},
      {"Crouch", With([](auto& a) { a.crouchHeld = true; }), With([](auto& a) { a.crouchHeld = true; }),
       With([](auto& a) { a.crouchHeld = true; })},
  };
  int id = 10;
  for (const Case& c : cases) {
    const glm::vec2 at = Center(c.button);
    Finger(id, TouchPhase::Began, at);
    EXPECT_EQ(Frame(), c.down) << c.button;
    EXPECT_EQ(Frame(), c.held) << c.button;
    Finger(id, TouchPhase::Moved, at + glm::vec2(300, 0));  // sliding off keeps it held
    // Only fireHeld is compared, since a finger dragged from Fire also turns the view and would
    // put a look movement into the frame.
    EXPECT_EQ(Frame().fireHeld, c.held.fireHeld) << c.button;
    Finger(id, TouchPhase::Ended, at + glm::vec2(300, 0));
    EXPECT_EQ(Frame(), c.after) << c.button;
    // Clears a toggle before the next row. Without it Aim would still be on while Crouch is
    // tested, and that row's frames would carry aimHeld as well.
    Button(c.button)->Release();
    ++id;
  }
}

TEST_F(TouchControlsTest, AnUnknownButtonActionIsLoggedOnceAndDoesNothing) {
  Log::SetEcho(false);
  // Leaves no earlier lines for the Contains() check to find. The error count is compared as a
  // difference, so it does not matter what it starts from.
  Log::Clear();
  const int errorsBefore = Log::ErrorCount();
  Button("Jump")->action = "jumpp";
  Finger(1, TouchPhase::Began, Center("Jump"));
  EXPECT_EQ(Frame(), ShooterActions{});
  // The finger is still down in this second frame, which must not log the error again.
  EXPECT_EQ(Frame(), ShooterActions{});
  EXPECT_EQ(Log::ErrorCount() - errorsBefore, 1);
  EXPECT_TRUE(Log::Contains("/Touch/Pad/Jump (TouchButton): action \"jumpp\" is not one of fire, aim"));
  // Turned back on here because the fixture's TearDown leaves the log alone.
  Log::SetEcho(true);
}

TEST_F(TouchControlsTest, StickLookAndAButtonWorkAtOnce) {
  Finger(1, TouchPhase::Began, kStickLanding);
  Finger(2, TouchPhase::Began, kLookStart);
  Finger(3, TouchPhase::Began, Center("Fire"));
  EXPECT_EQ(Frame(), With([](auto& a) { a.fireHeld = a.firePressed = true; }));
  // 55 points up must read as half deflection, so this test, unlike the stick test, depends on a
  // radius of 110 points.
  Finger(1, TouchPhase::Moved, kStickLanding + glm::vec2(0, -55));
  Finger(2, TouchPhase::Moved, kLookStart + glm::vec2(-25, 5));
  Finger(5, TouchPhase::Began, kStickLanding + glm::vec2(100, 0));  // a second thumb on the stick: ignored
  Finger(6, TouchPhase::Began, Center("Jump"));
  EXPECT_EQ(Frame(), With([](auto& a) {
              a.move = {0, 0.5f};
              a.look = {-25, 5};
              a.fireHeld = true;
              a.jumpPressed = true;
            }));
  // Dragging the finger on Fire looks around too.
  Finger(3, TouchPhase::Moved, Center("Fire") + glm::vec2(8, 0));
  // Finger 5 is still down in the stick's zone, yet the expected frame has no move: the ignored
  // thumb does not take over when the first one lifts. Finger 6 still rests on Jump without
  // pressing it again.
  Finger(1, TouchPhase::Ended, kStickLanding);
  EXPECT_EQ(Frame(), With([](auto& a) {
              a.look = {8, 0};
              a.fireHeld = true;
            }));
}

TEST_F(TouchControlsTest, SwitchedOffTheyGiveNothing) {
  struct Case {
    const char* how;
    std::function<void(TouchControls&)> switchOff;
  } cases[] = {
      {"canvas off", [](TouchControls& c) { c.gameObject().GetComponent<Canvas>()->SetEnabled(false); }},
      {"object inactive", [](TouchControls& c) { c.gameObject().SetActive(false); }},
      {"component disabled", [](TouchControls& c) { c.SetEnabled(false); }},
      {"a desktop: the mouse came first",
       [](TouchControls&) {
         // The movement has to arrive before any touch of this case, which is why Input is reset
         // at the top of the loop.
         Input::AddMouseDelta({1, 0});
       }},
  };
  Input::SimulateTouch(9, TouchPhase::Began, {0, 0});  // a touch device, for the layout of Fire
  // Measured once while the controls are shown; the cases then touch this same point, where
  // controls that are off must not react.
  const glm::vec2 fire = Center("Fire");
  for (const Case& c : cases) {
    Input::Reset();
    UiEventSystem::Reset();
    // Each case spoils its object in a different way, so the next one starts with a new one.
    World::Current().DestroyImmediate(&controls->gameObject());
    controls = world.CreateGameObject("Touch")->AddComponent<TouchControls>();
    c.switchOff(*controls);
    Input::EndFrame();  // the probe mouse movement is not a look
    // Hidden controls must not claim the pointer either, or they would block whatever lies under
    // them.
    EXPECT_FALSE(UiEventSystem::IsPointerOverUi(fire)) << c.how;
    Finger(1, TouchPhase::Began, kStickLanding);
    Finger(2, TouchPhase::Began, fire);
    Finger(3, TouchPhase::Began, kLookStart);
    Frame();
    Finger(1, TouchPhase::Moved, kStickLanding + glm::vec2(50, 0));
    Finger(3, TouchPhase::Moved, kLookStart + glm::vec2(50, 0));
    // By this second frame working controls would report a move, a look of (50, 0) and a held
    // Fire, so an idle frame rules out all three.
    EXPECT_EQ(Frame(), ShooterActions{}) << c.how;
    EXPECT_FALSE(controls->isShown()) << c.how;
  }

  // Switched off while held, then on again: the held button counts again, no stale press.
  Input::Reset();
  UiEventSystem::Reset();
  World::Current().DestroyImmediate(&controls->gameObject());
  controls = world.CreateGameObject("Touch")->AddComponent<TouchControls>();
  Finger(1, TouchPhase::Began, Center("Fire"));
  Frame();
  controls->gameObject().GetComponent<Canvas>()->SetEnabled(false);
  // The finger stays down from here to the end; only the canvas changes.
  EXPECT_EQ(Frame(), ShooterActions{});
  controls->gameObject().GetComponent<Canvas>()->SetEnabled(true);
  EXPECT_EQ(Frame(), With([](auto& a) { a.fireHeld = true; }));
}

TEST_F(TouchControlsTest, OnADesktopTheMouseWorksThemWithoutAlsoAiming) {
  TouchControls::SetShownOnDesktop(true);
  // Makes the mouse the known device, and EndFrame() then drops this movement so that it cannot
  // count as a look.
  Input::SimulatePointerMove({1, 1});
  Input::EndFrame();
  ASSERT_TRUE(controls->isShown());
  Input::SimulatePointerDown(kLookStart);
  Frame();
  Input::SimulatePointerMove(kLookStart + glm::vec2(30, 0));
  EXPECT_EQ(Frame(), With([](auto& a) { a.look = {30, 0}; }));  // once, from the look area
  Input::SimulatePointerUp(kLookStart + glm::vec2(30, 0));
  // Gives the release a frame of its own before the same pointer goes down on Jump.
  Frame();
  Input::SimulatePointerDown(Center("Jump"));
  EXPECT_EQ(Frame(), With([](auto& a) { a.jumpPressed = true; }));  // not a mouse fire
}

TEST_F(TouchControlsTest, AScenarioTapPressesAButtonForOneFrame) {
  TouchControls::SetShownOnDesktop(true);
  std::vector<ShooterActions> frames;
  ScenarioHost host;
  host.world = &world;
  // The runner advances the game through this callback, so each scripted step runs a full Frame()
  // and its actions are kept for the checks below.
  host.stepFrame = [&] { frames.push_back(Frame()); };
  std::ostringstream out;
  ScenarioRunner runner(host, out);
  EXPECT_EQ(runner.RunScript("tap /Touch/Pad/Jump\nstep 2\ntap /Touch/Pad/Aim\nstep 1\n", "t.scn"), 0)
      << out.str();
  // 2 + 1 steps make three frames, so a tap takes no frame itself; it shows in the first step
  // after it. The size is asserted because the lines below index into the list.
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[0], With([](auto& a) { a.jumpPressed = true; }));
  EXPECT_EQ(frames[1], ShooterActions{});
  EXPECT_EQ(frames[2], With([](auto& a) { a.aimHeld = true; }));
}

}  // namespace
}  // namespace tps
