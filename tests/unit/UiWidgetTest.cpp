// Widget rules: when a button may be pressed, how bindings call operations by name, sliders, fields,
// drop-downs and the shine.
#include <gtest/gtest.h>

#include "../testbed/UiTestBuilder.h"
#include "../testbed/UiTestReceiver.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/ButtonShine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiBindings.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiRect.h"

namespace tps {
namespace {

// Drives widgets mostly through their own methods and compares what their bindings called with
// what was expected. Widgets are built on the shared canvas and bound to the receiver through
// Target(); its journal, call count and last values record the calls. The log is the second result
// to look at, since a binding that cannot run is expected to leave a message there. The log,
// UiEventSystem and the keyboard hook are static and outlive a test, so they are reset around it.
class UiWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    // Log::Contains looks at what has gathered so far, so messages of earlier tests have to go
    // first.
    Log::Clear();
    UiEventSystem::Reset();
    receiver = world.CreateGameObject("Receiver")->AddComponent<UiTestReceiver>();
    canvas = UiTestBuilder::Canvas("Menu");
  }
  void TearDown() override {
    UiEventSystem::Reset();
    // One test installs a hook that refers to its own local variables, so the hook must not stay
    // for the next test.
    InputField::SetKeyboardHook(nullptr);
  }
  // Reads receiver at the moment of the call, so it can be used once SetUp has run and for as long
  // as the receiver lives.
  GameObjectRef Target() { return &receiver->gameObject(); }

  World world;
  UiTestReceiver* receiver = nullptr;
  GameObject* canvas = nullptr;
};

TEST_F(UiWidgetTest, PressDoesNothingUnlessAPlayerCouldTapTheButton) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*block)(Button&);
  };
  const Case cases[] = {
      {"not interactable", [](Button& b) { b.interactable = false; }},
      {"disabled", [](Button& b) { b.SetEnabled(false); }},
      {"object inactive", [](Button& b) { b.gameObject().SetActive(false); }},
      {"parent inactive", [](Button& b) { b.gameObject().parent()->SetActive(false); }},
      {"group not interactable",
       [](Button& b) { b.gameObject().parent()->AddComponent<CanvasGroup>()->interactable = false; }},
      {"canvas switched off",
       [](Button& b) { b.gameObject().Root().GetComponent<Canvas>()->SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    // A new panel for each case, because some cases block the button through its parent;
    // destroying the panel removes that block with it.
    GameObject* panel = UiTestBuilder::Centered(canvas, "Panel", {0, 0}, {500, 500});
    Button* button = UiTestBuilder::ButtonAt(panel, "Play", {0, 0}, {100, 50});
    button->onClickTargets = {Target()};
    button->onClickOperations = {"Count"};
    button->Press();
    // The first press proves that the binding works, so the silence after the block is due to the
    // block.
    ASSERT_EQ(receiver->calls, 1) << c.what << ": the button works before it is blocked";
    c.block(*button);
    button->Press();
    EXPECT_EQ(receiver->calls, 1) << c.what;
    // A blocked press must not count as a click either, besides calling nothing.
    EXPECT_EQ(button->clickCount(), 1) << c.what;
    world.DestroyImmediate(panel);
    // The canvas is shared by the cases, so one that switched it off has to be undone before the
    // next panel is built.
    canvas->GetComponent<Canvas>()->SetEnabled(true);
    receiver->calls = 0;
  }
}

TEST_F(UiWidgetTest, BindingsCallOperationsByNameWithTheirArgument) {
  const int errorsBefore = Log::ErrorCount();  // the count runs for the whole process
  struct Case {
    const char* operation;
    const char* argument;
    const char* noted;
  };
  // The less plain rows: spaces around a number are ignored, a backslash keeps a quote inside a
  // text, a comma within quotes does not split arguments, and an object is given by its path.
  const Case cases[] = {
      {"Count", "", "Count"},
      {"TakeInt", "3", "TakeInt:3"},
      {"TakeInt", " -12 ", "TakeInt:-12"},
      {"TakeFloat", "1.5", "TakeFloat:1.5"},
      {"TakeFloat", "2", "TakeFloat:2"},
      {"TakeFlag", "true", "TakeFlag:true"},
      {"TakeText", "\"Play now\"", "TakeText:Play now"},
      {"TakeText", "\"say \\\"hi\\\"\"", "TakeText:say \"hi\""},
      {"TakeText", "\"one, two\"", "TakeText:one, two"},
      {"TakeObjectAndInt", "/Receiver, 4", "TakeObjectAndInt:Receiver:4"},
  };
  Button* button = UiTestBuilder::ButtonAt(canvas, "Play", {0, 0}, {100, 50});
  std::string expected;
  for (const Case& c : cases) {
    button->onClickTargets.push_back(Target());
    button->onClickOperations.push_back(c.operation);
    button->onClickArguments.push_back(c.argument);
    // The journal separates its notes with single spaces, so the expected text is put together the
    // same way.
    expected += (expected.empty() ? "" : " ") + std::string(c.noted);
  }
  // One press runs the whole table, so the comparison covers the order of the calls as well as
  // their arguments.
  button->Press();
  EXPECT_EQ(receiver->journal, expected);
  EXPECT_EQ(Log::ErrorCount(), errorsBefore);
}

TEST_F(UiWidgetTest, ABadBindingIsReportedAndTheOthersStillRun) {
  struct Case {
    std::vector<GameObjectRef> targets;
    std::vector<std::string> operations;
    std::vector<std::string> arguments;
    const char* logged;
  };
  // A default reference points at no object and stands for a target left unset.
  GameObjectRef none;
  const Case cases[] = {
      {{none}, {"Count"}, {""}, "onClick[0]: the target object is none"},
      {{Target()}, {"Jump"}, {""}, "has an operation Jump taking 0 arguments"},
      {{Target()}, {"TakeInt"}, {"three"}, "\"three\" is not a value"},
      {{Target()}, {"TakeInt"}, {"\"3\""}, "TakeInt: argument 1: expected int"},
      {{Target()}, {"TakeText"}, {"\"open"}, "unfinished text"},
      {{Target()}, {"TakeObjectAndInt"}, {"/Nowhere, 4"}, "no object at /Nowhere"},
      {{Target()}, {"TakeObjectAndInt"}, {"/Receiver,"}, "an empty value in"},
      {{Target(), Target()}, {"Count"}, {""}, "3 targets, 2 operations and 2 arguments"},
  };
  for (const Case& c : cases) {
    // Without this, a message from an earlier case could satisfy the checks of this one.
    Log::Clear();
    receiver->journal.clear();
    Button* button = UiTestBuilder::ButtonAt(canvas, "Play", {0, 0}, {100, 50});
    button->onClickTargets = c.targets;
    button->onClickOperations = c.operations;
    // In the last case the lists are already uneven; with the good binding added they hold 3, 2
    // and 2 entries, the numbers the message must give.
    button->onClickArguments = c.arguments;
    // A good binding after the bad one.
    button->onClickTargets.push_back(Target());
    button->onClickOperations.push_back("TakeInt");
    button->onClickArguments.push_back("7");
    button->Press();
    EXPECT_TRUE(Log::Contains(c.logged)) << c.logged;
    EXPECT_TRUE(Log::Contains("ui: /Menu/Play (Button) onClick"))
        << c.logged << ": the message names the button";
    // Only the end is compared, because a case may note more: in the uneven one, entry 0 is a
    // complete Count binding and runs as well.
    EXPECT_TRUE(receiver->journal.ends_with("TakeInt:7")) << c.logged << ": " << receiver->journal;
    // Each case builds its button under the same name, so the old one goes before /Menu/Play is
    // made again.
    world.DestroyImmediate(&button->gameObject());
  }
}

TEST_F(UiWidgetTest, AnObjectTargetTakesSetActiveAndABindingMayDestroyThings) {
  GameObject* popup = UiTestBuilder::Centered(canvas, "Popup", {0, 0}, {100, 100});
  Button* close = UiTestBuilder::ButtonAt(popup, "Close", {0, 0}, {50, 50});
  // The order is the point: the first call destroys the receiver, the second switches off the
  // popup that holds the button being pressed, and the third aims at the receiver again.
  close->onClickTargets = {Target(), popup, Target()};
  close->onClickOperations = {"DestroySelf", "SetActive", "Count"};
  close->onClickArguments = {"", "false", ""};
  bool listened = false;
  // A listener added in code must run too, whatever the bindings did to the objects involved.
  close->AddListener([&] { listened = true; });
  close->Press();
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_TRUE(Log::Contains("onClick[2]: the target object is none"))
      << "the receiver was destroyed by the first call";
  EXPECT_TRUE(listened);
}

TEST_F(UiWidgetTest, ASliderKeepsItsLimitsAndPassesItsValue) {
  GameObject* object = UiTestBuilder::Centered(canvas, "Volume", {0, 0}, {400, 40});
  // Starts out stretched over the whole slider; the slider then moves its right anchor to show the
  // value.
  GameObject* fill = UiTestBuilder::Box(object, "Fill", {0, 0}, {1, 1}, {0, 0}, {0, 0});
  auto* slider = object->AddComponent<Slider>();
  slider->fillRect = fill;
  slider->minValue = 10, slider->maxValue = 20;
  slider->onValueChangedTargets = {Target(), Target()};
  slider->onValueChangedOperations = {"TakeFloat", "TakeInt"};
  slider->onValueChangedArguments = {"", "5"};

  slider->SetValue(12.5f);
  EXPECT_EQ(receiver->journal, "TakeFloat:12.5 TakeInt:5")
      << "an empty argument takes the value, a literal wins";
  // 12.5 is 2.5 into a range of 10, so the fill reaches 2.5 / 10 = 0.25 of the width.
  EXPECT_FLOAT_EQ(fill->GetComponent<UiRect>()->anchorMax.x, 0.25f) << "the fill reaches the value";
  slider->SetValue(12.5f);
  slider->SetValueWithoutNotify(15);
  // Setting 12.5 again is no change, and 15 was set silently, so the two calls from the first
  // SetValue remain the total.
  EXPECT_EQ(receiver->calls, 2) << "no call without a change, nor when asked for none";
  slider->SetValue(99);
  EXPECT_FLOAT_EQ(slider->value(), 20.f);
  slider->wholeNumbers = true;
  // On a slider of whole numbers, 13.6 becomes 14, and the bindings must get the rounded value
  // too.
  slider->SetValue(13.6f);
  EXPECT_FLOAT_EQ(slider->value(), 14.f);
  EXPECT_FLOAT_EQ(receiver->lastFloat, 14.f);
  object->SetActive(false);
  // The receiver keeps the 14 from before, which shows that the 11 was never passed on.
  slider->SetValue(11);
  EXPECT_FLOAT_EQ(receiver->lastFloat, 14.f) << "an inactive slider changes silently";

  // An operation that takes a slider gets the slider that changed (a settings screen's SetMusic).
  auto* music = UiTestBuilder::Centered(canvas, "Music", {0, 100}, {400, 40})->AddComponent<Slider>();
  music->onValueChangedTargets = {Target()};
  music->onValueChangedOperations = {"TakeSlider"};
  receiver->journal.clear();
  // No argument is set here, and the operation takes a slider rather than a number, so the changed
  // slider itself is passed and noted with its name and value.
  music->SetValue(0.5f);
  EXPECT_EQ(receiver->journal, "TakeSlider:Music:0.5");
}

TEST_F(UiWidgetTest, AFieldKeepsToItsCharacterLimit) {
  GameObject* object = UiTestBuilder::Centered(canvas, "Name", {0, 0}, {400, 60});
  auto* field = object->AddComponent<InputField>();
  field->characterLimit = 5;
  field->onValueChangedTargets = {Target()};
  field->onValueChangedOperations = {"TakeText"};
  field->onEndEditTargets = {Target()};
  // Typing must not count as the end of an edit: a stray Count here would raise the call total
  // checked at the end.
  field->onEndEditOperations = {"Count"};
  struct Case {
    const char* start;
    const char* typed;
    const char* after;
  };
  // Characters, not bytes, count against the limit.
  const Case cases[] = {{"", "abc", "abc"},
                        {"abc", "defg", "abcde"},
                        {"", "héllo wörld", "héllo"},
                        {"abcde", "x", "abcde"},
                        {"", "a\nb", "ab"}};
  for (const Case& c : cases) {
    // Set silently so that preparing a case adds no call; only the typing may.
    field->SetTextWithoutNotify(c.start);
    field->AppendText(c.typed);
    EXPECT_EQ(field->text(), c.after) << c.start << " + " << c.typed;
  }
  field->SetText("overlong name");
  EXPECT_EQ(field->text(), "overl") << "text set by code is cut too";
  // A limit of 0 means no limit, not a field that takes nothing.
  field->characterLimit = 0;
  field->SetTextWithoutNotify("");
  field->AppendText("no limit at all");
  EXPECT_EQ(field->text(), "no limit at all");
  field->DeleteLastCharacter();
  EXPECT_EQ(receiver->lastText, "no limit at al");
  // Four of the five cases change the text (typing into the full field does not), then come
  // SetText, the unlimited typing and the deletion: 4 + 3 = 7.
  EXPECT_EQ(receiver->calls, 7) << "each change calls once; typing that does not fit changes nothing";
}

TEST_F(UiWidgetTest, ATapOnAFieldAsksForTheKeyboardAndEnterEndsTheEdit) {
  GameObject* object = UiTestBuilder::Centered(canvas, "Name", {0, 0}, {400, 60});
  auto* field = object->AddComponent<InputField>();
  field->onEndEditTargets = {Target()};
  field->onEndEditOperations = {"TakeText"};
  std::vector<bool> keyboard;
  // Notes each request in order, true to show the keyboard and false to hide it.
  InputField::SetKeyboardHook([&](InputField&, bool show) { keyboard.push_back(show); });

  field->Press();
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(field->keyboardRequested());
  // The event system is not told which field is meant; the text goes to the one focused by the
  // press. Ann loses its last letter and gains an a: Ana.
  UiEventSystem::TypeText("Ann");
  UiEventSystem::Backspace();
  UiEventSystem::TypeText("a");
  // Submit does three things checked below: it drops the focus, calls the end-edit binding with
  // the final text and asks for the keyboard to be hidden.
  UiEventSystem::Submit();
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(receiver->journal, "TakeText:Ana");
  EXPECT_EQ(keyboard, (std::vector<bool>{true, false}));
  UiEventSystem::TypeText("x");
  EXPECT_EQ(field->text(), "Ana") << "typing goes nowhere once the field has let go";
}

TEST_F(UiWidgetTest, ADropdownChoosesWithinItsOptions) {
  auto* dropdown = UiTestBuilder::Centered(canvas, "Quality", {0, 0}, {300, 60})->AddComponent<Dropdown>();
  dropdown->options = {"Low", "High"};
  dropdown->onValueChangedTargets = {Target()};
  dropdown->onValueChangedOperations = {"TakeInt"};
  // Two options allow the indexes 0 and 1, so 5 becomes 1 and the -1 below becomes 0. The binding
  // gets the limited index, not the number asked for.
  dropdown->SetValue(5);
  EXPECT_EQ(dropdown->value(), 1);
  EXPECT_EQ(dropdown->captionText(), "High");
  dropdown->SetValue(-1);
  EXPECT_EQ(receiver->journal, "TakeInt:1 TakeInt:0");
  // The chosen index now points at nothing, and the caption must cope by being empty.
  dropdown->options.clear();
  EXPECT_EQ(dropdown->captionText(), "");
  dropdown->Press();
  EXPECT_FALSE(dropdown->isExpanded()) << "an empty list does not open";
}

TEST_F(UiWidgetTest, TheShineSweepsOnRealTimeEvenWhenTheGameIsStopped) {
  auto* shine = UiTestBuilder::Centered(canvas, "Play", {0, 0}, {300, 100})->AddComponent<ButtonShine>();
  shine->duration = 0.5f;
  shine->delay = 0.5f;
  // Nearly stops game time: 75 frames would advance a scaled clock by about 0.0000125 seconds, so
  // the sweep has to run on real time.
  Time::SetTimeScale(0.00001f);
  std::vector<float> seen;
  for (int frame = 0; frame < 75; ++frame) {
    world.Frame(1.0 / 60);
    // Samples after 15, 45 and 75 frames, which is 0.25, 0.75 and 1.25 seconds. A pass and its
    // delay take 1 second together, so these fall mid-pass, in the delay, and in the middle of the
    // second pass.
    if (frame % 30 == 14) seen.push_back(shine->progress());
  }
  // Put back before the checks, because a failed ASSERT leaves the test at once and the scale
  // would stay slowed for later tests.
  Time::SetTimeScale(1);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_NEAR(seen[0], 0.5f, 1e-3f) << "a quarter second into a half-second pass";
  // -1 stands for no pass running, which keeps it apart from 0, the start of one.
  EXPECT_FLOAT_EQ(seen[1], -1.f) << "waiting between passes";
  EXPECT_NEAR(seen[2], 0.5f, 1e-3f) << "the next pass";
  // Switched off a quarter second into a pass; switching it on must begin again from 0 and not
  // resume at 0.5.
  shine->SetEnabled(false);
  shine->SetEnabled(true);
  EXPECT_FLOAT_EQ(shine->progress(), 0.f) << "switching it on starts a pass";
}

}  // namespace
}  // namespace tps
