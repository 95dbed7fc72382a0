// What a touch lands on and what it does: order, groups, clicks, drags, lists, and the Input path.
#include <gtest/gtest.h>

#include "../testbed/UiTestBuilder.h"
#include "../testbed/UiTestReceiver.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/input/TouchLookArea.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiRect.h"
#include "platform/window/Screen.h"

namespace tps {
namespace {

// Screen points of canvas positions on the 1920x1080 reference screen (y up from the centre).
glm::vec2 At(float x, float y) {
  // Canvas y grows upward and screen y grows downward, hence the minus: At(-300, 0) is (660, 540)
  // and At(0, 150) is (960, 390).
  return {960 + x, 540 - y};
}

// Touches go in through UiEventSystem or Input, and the receiver's journal and call count show
// what the bindings did. The statics used here (Screen, Input, UiEventSystem, Ui) outlive a test,
// so SetUp and TearDown bring them back to a known state.
class UiPointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // At() has the centre (960, 540) built in, so the screen must have this size before a test
    // turns canvas positions into touches.
    Screen::SetSize({1920, 1080}, {1920, 1080});
    Input::Reset();
    UiEventSystem::Reset();
    receiver = world.CreateGameObject("Receiver")->AddComponent<UiTestReceiver>();
    canvas = UiTestBuilder::Canvas("Menu");
  }
  void TearDown() override {
    // Stop runs after tests that never called Ui::Start as well, so a test that does start the UI
    // needs no cleanup of its own.
    Ui::Stop();
    UiEventSystem::Reset();
    Input::Reset();
    // The size set in SetUp is process-wide and would otherwise carry over into whatever test runs
    // next.
    Screen::SetSize({Screen::kDefaultWidth, Screen::kDefaultHeight}, {1280, 720});
  }
  /// A button whose click notes `note` (a literal for TakeText).
  Button* NotingButton(GameObject* parent, const char* name, glm::vec2 position, glm::vec2 size) {
    Button* button = UiTestBuilder::ButtonAt(parent, name, position, size);
    // The three lists are read side by side: entry i of targets, operations and arguments together
    // makes one binding.
    button->onClickTargets = {&receiver->gameObject()};
    button->onClickOperations = {"TakeText"};
    // The quotes belong to the argument, as a text literal needs them. For the name Play the
    // argument is "Play" with its quotes, and the journal gets TakeText:Play.
    button->onClickArguments = {std::string("\"") + name + "\""};
    return button;
  }

  /// One frame as the app runs it: the frame, then the input edges cleared.
  void Frame() {
    // The order matters: a press simulated before this call has to be read by the world's frame
    // before EndFrame clears it.
    world.Frame(1.0 / 60);
    Input::EndFrame();
  }

  World world;
  // Not owned here: the component belongs to an object of the world. SetUp fills it, and
  // NotingButton dereferences it without a check.
  UiTestReceiver* receiver = nullptr;
  GameObject* canvas = nullptr;
};

// Uses HitTest alone, which answers who would take a touch without pressing anything, so one
// layout can be probed again after each change.
TEST_F(UiPointerTest, TheTopMostTargetTakesTheTouch) {
  GameObject* back = UiTestBuilder::Canvas("Back", 0);
  GameObject* front = UiTestBuilder::Canvas("Front", 3);
  GameObject* last = UiTestBuilder::Canvas("Last", 0);
  // One spot covered by boxes on every canvas: the higher sorting order wins over scene order, the later
  // canvas wins among equals, the later sibling and the child win inside a canvas.
  GameObject* underFront = UiTestBuilder::Centered(back, "UnderFront", {0, 0}, {100, 100});
  GameObject* frontBox = UiTestBuilder::Centered(front, "FrontBox", {0, 0}, {100, 100});
  // LastBox is made before BackBox, so its win at (300, 0) has to come from the order of the
  // canvases and not from the order in which the boxes were made.
  GameObject* lastBox = UiTestBuilder::Centered(last, "LastBox", {300, 0}, {100, 100});
  GameObject* backBox = UiTestBuilder::Centered(back, "BackBox", {300, 0}, {100, 100});
  GameObject* older = UiTestBuilder::Centered(canvas, "Older", {-300, 0}, {100, 100});
  GameObject* younger = UiTestBuilder::Centered(canvas, "Younger", {-300, 0}, {100, 100});
  // The child's centre is at -300 + 20 = -280 and it is 20 wide, so it covers x from -290 to -270.
  // A touch at -300 misses it and reaches Younger; one at -280 hits it.
  GameObject* child = UiTestBuilder::Centered(younger, "Child", {20, 0}, {20, 20});
  for (GameObject* o : {underFront, frontBox, lastBox, backBox, older, younger, child})
    o->AddComponent<Image>();

  EXPECT_EQ(UiEventSystem::HitTest(At(0, 0)), frontBox);
  EXPECT_EQ(UiEventSystem::HitTest(At(300, 0)), lastBox);
  EXPECT_EQ(UiEventSystem::HitTest(At(-300, 0)), younger);
  EXPECT_EQ(UiEventSystem::HitTest(At(-280, 0)), child);
  EXPECT_EQ(UiEventSystem::HitTest(At(-600, 0)), nullptr);

  // From here on, targets are taken away one by one, and the touch must fall to the next one
  // underneath.
  frontBox->GetComponent<Image>()->raycastTarget = false;
  EXPECT_EQ(UiEventSystem::HitTest(At(0, 0)), underFront)
      << "a picture that is not a target lets the touch through";
  // The group sits on Younger but must cover Child too, since Child is what this point hit before.
  // Older spans -350 to -250 and is next in line.
  younger->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_EQ(UiEventSystem::HitTest(At(-280, 0)), older)
      << "a group that does not block lets its subtree through";
  front->GetComponent<Canvas>()->SetEnabled(false);
  // With LastBox inactive, BackBox is the one box left under this point; it spans x from 250 to
  // 350.
  lastBox->SetActive(false);
  EXPECT_EQ(UiEventSystem::HitTest(At(300, 0)), backBox);
}

TEST_F(UiPointerTest, AWideTouchAreaGivesWayToAButtonUnderIt) {
  // The touch controls' look area over the right half, above a HUD with a button, a picture and a
  // screen-wide catch under it: only the button inside the area takes its touch.
  GameObject* hud = UiTestBuilder::Canvas("Hud", 1);
  GameObject* touch = UiTestBuilder::Canvas("Touch", 2);
  // Anchored from half the width to the full width with no offsets, the area covers canvas x from
  // 0 to 960 over the full height.
  GameObject* look = UiTestBuilder::Box(touch, "Look", {0.5f, 0.f}, {1.f, 1.f}, {0, 0}, {0, 0});
  look->AddComponent<TouchLookArea>();
  // Pause covers x from 750 to 850 and y from 350 to 450, wholly inside the look area although its
  // canvas sorts below it.
  NotingButton(hud, "Pause", {800, 400}, {100, 100});
  // An Image with no Button: enough to be a target elsewhere, but not enough to take a touch from
  // the area above it.
  GameObject* panel = UiTestBuilder::Centered(hud, "Panel", {500, 0}, {200, 200});
  panel->AddComponent<Image>();
  GameObject* icon = UiTestBuilder::Centered(hud->Find("Pause"), "Icon", {0, 0}, {40, 40});
  icon->AddComponent<Image>();

  // The icon covers x from 780 to 820, so 820 lies exactly on its right edge. Pause is the
  // expected answer, which means that edge counts as outside.
  EXPECT_EQ(UiEventSystem::HitTest(At(820, 400)), hud->Find("Pause"));
  EXPECT_EQ(UiEventSystem::HitTest(At(800, 400)), icon) << "the button's own parts count as the button";
  EXPECT_EQ(UiEventSystem::HitTest(At(500, 0)), look) << "a picture under the area leaves it the touch";
  EXPECT_EQ(UiEventSystem::HitTest(At(300, -300)), look);
  // The click has to follow the same rule as HitTest, past the area and on to the button's
  // binding.
  UiEventSystem::Click(At(820, 400));
  EXPECT_EQ(receiver->lastText, "Pause");

  // Stretched over the whole canvas, so it is larger than the look area. The probe at (300, -300)
  // lies clear of Pause and Panel, which leaves CatchAll as the only rival.
  GameObject* catchAll = UiTestBuilder::Box(hud, "CatchAll", {0.f, 0.f}, {1.f, 1.f}, {0, 0}, {0, 0});
  catchAll->AddComponent<Image>();
  catchAll->AddComponent<Button>();
  EXPECT_EQ(UiEventSystem::HitTest(At(300, -300)), look) << "a button as big as the area does not take it";
}

TEST_F(UiPointerTest, ATapOnAButtonsPartsClicksTheButton) {
  NotingButton(canvas, "Play", {0, 0}, {300, 100});
  GameObject* icon = UiTestBuilder::Centered(canvas->Find("Play"), "Icon", {-100, 0}, {60, 60});
  icon->AddComponent<Image>();
  GameObject* caption = UiTestBuilder::Centered(canvas->Find("Play"), "Caption", {50, 0}, {150, 60});
  // Set explicitly so the caption itself is what gets hit. The tap then has to climb from the
  // caption to its parent button; a caption that was no target would just let the touch through.
  caption->AddComponent<Label>()->raycastTarget = true;

  UiEventSystem::Click(At(-100, 0));
  UiEventSystem::Click(At(50, 0));
  // Play covers x from -150 to 150 and y from -50 to 50. This point is on the bare button, clear
  // of the icon (up to -70) and the caption (up to 125).
  UiEventSystem::Click(At(140, 40));
  EXPECT_EQ(receiver->journal, "TakeText:Play TakeText:Play TakeText:Play");
  UiEventSystem::Click(At(200, 0));
  EXPECT_EQ(receiver->calls, 3) << "a tap beside the button does nothing";
}

// Goes through the down, move and up steps by hand, because the outcome depends on where the
// finger is when it lifts and not on where it has been.
TEST_F(UiPointerTest, ReleasingOffTheButtonCancelsTheClick) {
  Button* button = NotingButton(canvas, "Play", {0, 0}, {300, 100});
  UiEventSystem::PointerDown(0, At(0, 0));
  EXPECT_TRUE(button->isPressed());
  EXPECT_TRUE(UiEventSystem::IsPointerCaptured(0));
  // The button ends at x = 150, so 400 is well off it. The move still reaches the button, as the
  // pointer was captured on the way down.
  UiEventSystem::PointerMove(0, At(400, 0));
  EXPECT_FALSE(button->isPressed()) << "the pressed look goes when the finger slides off";
  UiEventSystem::PointerUp(0, At(400, 0));
  EXPECT_EQ(receiver->calls, 0);

  // The same slide again, but back to x = 10 before lifting. The first round left the call count
  // at 0, so a 1 can only come from this one.
  UiEventSystem::PointerDown(0, At(0, 0));
  UiEventSystem::PointerMove(0, At(400, 0));
  UiEventSystem::PointerMove(0, At(10, 0));
  UiEventSystem::PointerUp(0, At(10, 0));
  EXPECT_EQ(receiver->calls, 1) << "coming back onto the button before letting go still clicks";
  EXPECT_FALSE(UiEventSystem::IsPointerCaptured(0));
}

TEST_F(UiPointerTest, AHeldButtonReportsTheFingerGoingDownAndLettingGoOnce) {
  Button* button = NotingButton(canvas, "Hold", {0, 0}, {300, 100});
  // With no click targets left, a tap adds nothing to the journal, which then holds just the down
  // and up notes. clickCount still shows that the tap happened.
  button->onClickTargets.clear();
  button->onPointerDownTargets = {&receiver->gameObject()};
  button->onPointerDownOperations = {"TakeText"};
  button->onPointerDownArguments = {"\"down\""};
  button->onPointerUpTargets = {&receiver->gameObject()};
  button->onPointerUpOperations = {"TakeText"};
  button->onPointerUpArguments = {"\"up\""};

  UiEventSystem::PointerDown(0, At(0, 0));
  EXPECT_TRUE(button->isHeld());
  EXPECT_EQ(receiver->journal, "TakeText:down");
  UiEventSystem::PointerUp(0, At(0, 0));
  EXPECT_EQ(receiver->journal, "TakeText:down TakeText:up");
  EXPECT_EQ(button->clickCount(), 1) << "letting go over it still taps it";

  // Sliding off lets go at once; coming back and lifting neither presses again nor lets go twice.
  UiEventSystem::PointerDown(0, At(0, 0));
  // Leaving the button fires the up binding right here, before the finger lifts, so the later
  // return and lift must add nothing.
  UiEventSystem::PointerMove(0, At(400, 0));
  EXPECT_FALSE(button->isHeld());
  UiEventSystem::PointerMove(0, At(0, 0));
  UiEventSystem::PointerUp(0, At(0, 0));
  EXPECT_EQ(receiver->journal, "TakeText:down TakeText:up TakeText:down TakeText:up");

  // Code and scenarios hold it the same way; a release without a hold does nothing.
  button->Release();
  // Two holds so far gave two downs and two ups, hence 4; the stray Release must not make it 5.
  EXPECT_EQ(receiver->calls, 4);
  button->PressDown();
  button->PressDown();
  button->Release();
  // Two PressDown calls and one Release add one down and one up: 4 + 2 = 6.
  EXPECT_EQ(receiver->calls, 6) << "a second press while held is the same hold";

  // A button that cannot be used takes no hold; one switched off while held forgets it silently.
  button->interactable = false;
  UiEventSystem::PointerDown(0, At(0, 0));
  UiEventSystem::PointerUp(0, At(0, 0));
  button->interactable = true;
  button->PressDown();
  // Switching the object off drops the hold without an up note, so the Release below finds nothing
  // to let go. The journal therefore ends on a down with no matching up.
  button->gameObject().SetActive(false);
  button->gameObject().SetActive(true);
  button->Release();
  EXPECT_EQ(receiver->journal,
            "TakeText:down TakeText:up TakeText:down TakeText:up TakeText:down TakeText:up "
            "TakeText:down");
}

// The same touch can be a drag or a tap, and how far it moves decides between them: 150 points
// scroll the list, 3 points click the row.
TEST_F(UiPointerTest, DraggingAListScrollsItInsteadOfClickingItsButton) {
  GameObject* view = UiTestBuilder::Centered(canvas, "View", {0, 0}, {400, 300});
  auto* scroll = view->AddComponent<ScrollView>();
  GameObject* content = UiTestBuilder::Box(view, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
  for (const char* name : {"Row0", "Row1", "Row2", "Row3"}) {
    Button* row = NotingButton(content, name, {0, 0}, {0, 150});
    auto* rect = row->gameObject().GetComponent<UiRect>();
    // The anchors stretch the row across the content and pin it to the top edge, so a sizeDelta of
    // 0 in x means full width and 150 in y is the height.
    rect->anchorMin = {0, 1}, rect->anchorMax = {1, 1}, rect->sizeDelta = {0, 150};
  }
  // No frame runs in this test, so the layout is built by hand; the content height and the row
  // positions used below depend on it.
  UiLayout::Build({1920, 1080});
  ASSERT_FLOAT_EQ(scroll->contentHeight(), 600);

  // Up by 150 points of a 300-point overflow: half way down.
  UiEventSystem::Drag(At(0, 0), At(0, 150), 5);
  // 1 is the top and 0 the bottom. Four rows of 150 make 600, less the 300 visible leaves 300 to
  // scroll, and 1 - 150/300 = 0.5.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
  EXPECT_EQ(receiver->calls, 0) << "a drag is not a click";
  // The view's centre is 150 below its top, and 150 more are scrolled away, so the touch is 300
  // deep in the content: where Row1 ends and Row2 begins.
  UiEventSystem::Drag(At(0, 0), At(3, 0), 1);
  EXPECT_EQ(receiver->journal, "TakeText:Row2") << "a wobble under the drag threshold is still a tap";
  UiEventSystem::Scroll(At(0, 0), {0, 10});
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f)
      << "the wheel scrolls back up, to the top at most";

  // The view ends at y = -150. Scrolled to the top, Row2 would lie from -150 to -300, so this tap
  // would hit it if the view did not cut it off.
  UiEventSystem::Click(At(0, -200));
  EXPECT_EQ(receiver->calls, 1) << "rows outside the view cannot be tapped";
}

// Headless, the frame lays out only the way to widgets with a layout hook while nothing comes or goes;
// a row that grows in between still moves the rows below it.
TEST_F(UiPointerTest, TheFramesLayoutKeepsAStackedListInOrderWhenARowGrows) {
  // This test reads positions after Frame() without building the layout itself, so the UI has to
  // be running.
  Ui::Start(true);
  GameObject* view = UiTestBuilder::Centered(canvas, "View", {0, 0}, {400, 300});
  UiTestBuilder::Centered(canvas, "Title", {0, 300}, {400, 60});
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->stackChildren = true;
  scroll->spacing = 10;
  scroll->padding = 5;
  GameObject* content = UiTestBuilder::Box(view, "Content", {0, 1}, {1, 1}, {0, 0}, {0, 0}, {0.5f, 1});
  std::vector<UiRect*> rows;
  for (const char* name : {"Row0", "Row1", "Row2"}) {
    rows.push_back(NotingButton(content, name, {0, 0}, {0, 100})->gameObject().GetComponent<UiRect>());
    rows.back()->sizeDelta = {0, 100};
  }
  // The first frame meets freshly made objects. The second runs with nothing new, the steady state
  // in which the growing row must still be noticed.
  Frame();
  Frame();
  // Measured instead of worked out, so the checks below test only the distances between rows.
  const float top = rows[0]->anchoredPosition.y;
  EXPECT_FLOAT_EQ(rows[1]->anchoredPosition.y, top - 100 - scroll->spacing);
  rows[0]->sizeDelta.y = 250;
  Frame();
  EXPECT_FLOAT_EQ(rows[1]->anchoredPosition.y, top - 250 - scroll->spacing);
  // Row2 sits below a row of 250 and one of 100, with two gaps of 10: 350 + 20 = 370 under the top
  // row.
  EXPECT_FLOAT_EQ(rows[2]->anchoredPosition.y, top - 350 - 2 * scroll->spacing);
  // 250 + 100 + 100 for the rows, 20 for two gaps and 10 for the padding at both ends: 480.
  EXPECT_FLOAT_EQ(scroll->contentHeight(), 450 + 2 * scroll->spacing + 2 * scroll->padding);
}

TEST_F(UiPointerTest, ASliderFollowsTheFinger) {
  GameObject* object = UiTestBuilder::Centered(canvas, "Volume", {0, 0}, {400, 40});
  auto* slider = object->AddComponent<Slider>();
  slider->minValue = 0, slider->maxValue = 10, slider->wholeNumbers = true;
  // The slider is 400 wide and starts at x = -200, so points are written as the start plus a
  // distance: 100 of 400 on a 0 to 10 range is 2.5.
  UiEventSystem::PointerDown(0, At(-200 + 100, 0));
  EXPECT_FLOAT_EQ(slider->value(), 3.f) << "2.5 rounds to a whole 3";
  // 360 of 400 is exactly 9, so this step involves no rounding.
  UiEventSystem::PointerMove(0, At(-200 + 360, 0));
  EXPECT_FLOAT_EQ(slider->value(), 9.f);
  // Far outside the slider's box, yet it must go on following, because the finger went down on it.
  UiEventSystem::PointerMove(0, At(900, 0));
  UiEventSystem::PointerUp(0, At(900, 0));
  EXPECT_FLOAT_EQ(slider->value(), 10.f) << "past the end it stays at the end";
}

TEST_F(UiPointerTest, AnOpenListTakesTheNextTap) {
  GameObject* object = UiTestBuilder::Centered(canvas, "Quality", {0, 0}, {300, 60});
  object->AddComponent<Image>();
  auto* dropdown = object->AddComponent<Dropdown>();
  dropdown->options = {"Low", "Medium", "High"};
  dropdown->onValueChangedTargets = {&receiver->gameObject()};
  // No arguments are given, so the operation receives the new value: choosing the second option
  // notes TakeInt:1.
  dropdown->onValueChangedOperations = {"TakeInt"};
  // Covers y from -70 to -130, so the tap at -110 falls on both this button and the open list's
  // second row.
  Button* behind = NotingButton(canvas, "Behind", {0, -100}, {300, 60});

  UiEventSystem::Click(At(0, 0));
  ASSERT_TRUE(dropdown->isExpanded());
  // Rows of 60 points open below it, over the button: the second row is 80 to 140 points down.
  UiEventSystem::Click(At(0, -110));
  EXPECT_FALSE(dropdown->isExpanded());
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(receiver->journal, "TakeInt:1");

  UiEventSystem::Click(At(0, 0));
  // Neither the drop-down nor a row is here; the tap closes the list and must leave the value at
  // 1.
  UiEventSystem::Click(At(700, 300));
  EXPECT_FALSE(dropdown->isExpanded()) << "a tap outside closes it";
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(behind->clickCount(), 0) << "the button under the open list never saw the taps";
}

TEST_F(UiPointerTest, InputFromTheWindowReachesButtonsEachFrame) {
  // Here touches are put into Input and must find their way to the buttons during the frame, which
  // needs the UI running.
  Ui::Start(true);
  Button* left = NotingButton(canvas, "Left", {-400, 0}, {200, 200});
  Button* right = NotingButton(canvas, "Right", {400, 0}, {200, 200});

  // Both edges arrive before a frame runs. If only the pointer's final state were looked at, the
  // tap would go unseen.
  Input::SimulatePointerDown(At(-400, 0));
  Input::SimulatePointerUp(At(-400, 0));
  Frame();
  EXPECT_EQ(receiver->journal, "TakeText:Left") << "a press and release within one frame is a tap";

  // Two fingers hold both buttons; the mouse copy of the touches is ignored.
  Frame();
  Input::SimulateTouch(1, TouchPhase::Began, At(-400, 0));
  Input::SimulateTouch(2, TouchPhase::Began, At(400, 0));
  // Placed over Left on purpose: if this mouse press counted, its release below would click Left
  // and put a second Left in the journal.
  Input::SimulatePointerDown(At(-400, 0));
  Frame();
  EXPECT_TRUE(left->isPressed());
  EXPECT_TRUE(right->isPressed());
  Input::SimulateTouch(2, TouchPhase::Ended, At(400, 0));
  Input::SimulatePointerUp(At(-400, 0));
  Frame();
  // Finger 1 is still over Left, where an ordinary Ended would click. Canceled must drop the press
  // without a click.
  Input::SimulateTouch(1, TouchPhase::Canceled, At(-400, 0));
  Frame();
  EXPECT_EQ(receiver->journal, "TakeText:Left TakeText:Right") << "a cancelled touch does not click";
  EXPECT_FALSE(left->isPressed());
}

}  // namespace
}  // namespace tps
