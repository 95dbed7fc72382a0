// Desktop bindings: the defaults, a file that rebinds, and files with mistakes in them.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "../testbed/ShooterActionsPrinter.h"
#include "platform/app/App.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/input/InputActions.h"
#include "platform/input/InputBindings.h"
#include "platform/input/TouchControls.h"

namespace tps {
namespace {

// Input and the current InputBindings are shared by the whole process, so both are put back to
// their defaults before and after each test. Without that, a key held or a file applied in one
// test would show up in the next.
class InputBindingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Input::Reset();
    InputBindings::SetCurrent(InputBindings());
    Log::SetEcho(false);
    // Tests here look for error lines in the log, so lines left by an earlier test must not be
    // there to match.
    Log::Clear();
  }
  void TearDown() override {
    Input::Reset();
    InputBindings::SetCurrent(InputBindings());
    Log::SetEcho(true);
  }
  // Reads the actions for one key alone: the reset first lets go of whatever was held before. The
  // bindings are not reset, so the key is read through the last InputBindings given to SetCurrent.
  static ShooterActions Pressing(Key key) {
    Input::Reset();
    Input::SetKeyHeld(key, true);
    return InputActions::Read();
  }
};

// Builds an expected value from a default ShooterActions plus the fields that `set` changes. The
// tests compare the whole value, so an input that also triggers some other action fails too.
ShooterActions With(const std::function<void(ShooterActions&)>& set) {
  ShooterActions a;
  set(a);
  return a;
}

TEST_F(InputBindingsTest, DefaultsDriveEveryAction) {
  struct Case {
    const char* what;
    std::function<void()> input;
    ShooterActions expected;
  };
  // Returns a function rather than pressing the key at once, because the table is built before the
  // loop resets Input for each case. The key is captured by value, as `k` is gone by the time the
  // function runs.
  auto key = [](Key k) { return [k] { Input::SetKeyHeld(k, true); }; };
  // Number keys count from 1 and weapon slots from 0, so key 1 is expected as slot 0 and key 9 as
  // slot 8.
  const Case cases[] = {
      {"w", key(Key::W), With([](auto& a) {
         a.move = {0, 1};
       })},
      {"s", key(Key::S), With([](auto& a) {
         a.move = {0, -1};
       })},
      {"w and d",
       [] {
         // Two directions together keep a length of 1: (1, 1) divided by the square root of 2 is
         // about (0.71, 0.71), so moving diagonally is no faster than moving straight.
         Input::SetKeyHeld(Key::W, true);
         Input::SetKeyHeld(Key::D, true);
       },
       With([](auto& a) { a.move = glm::vec2(1, 1) / std::sqrt(2.f); })},
      {"a and d cancel",
       [] {
         // Left and right add up to no movement; neither key wins by being pressed last.
         Input::SetKeyHeld(Key::A, true);
         Input::SetKeyHeld(Key::D, true);
       },
       ShooterActions{}},
      {"left shift", key(Key::LeftShift), With([](auto& a) { a.run = true; })},
      {"mouse left", [] { Input::SetMouseButtonHeld(0, true); },
       With([](auto& a) { a.fireHeld = a.firePressed = true; })},
      {"mouse right", [] { Input::SetMouseButtonHeld(1, true); }, With([](auto& a) { a.aimHeld = true; })},
      {"mouse motion",
       [] {
         // Mouse motion reaches `look` unscaled and with its signs kept.
         Input::AddMouseDelta({12, -3});
       },
       With([](auto& a) {
         a.look = {12, -3};
       })},
      {"r", key(Key::R), With([](auto& a) { a.reloadPressed = true; })},
      {"g", key(Key::G), With([](auto& a) { a.grenadePressed = true; })},
      {"space", key(Key::Space), With([](auto& a) { a.jumpPressed = true; })},
      {"c", key(Key::C), With([](auto& a) { a.crouchHeld = true; })},
      {"escape", key(Key::Escape), With([](auto& a) { a.pausePressed = true; })},
      {"b", key(Key::B), With([](auto& a) { a.emotePressed = true; })},
      {"1", key(Key::Num1), With([](auto& a) { a.weaponSlotPressed = 0; })},
      {"9", key(Key::Num9), With([](auto& a) { a.weaponSlotPressed = 8; })},
      {"e", key(Key::E), With([](auto& a) { a.weaponCycle = 1; })},
      {"q", key(Key::Q), With([](auto& a) { a.weaponCycle = -1; })},
      {"wheel down",
       [] {
         // Scrolling down is negative y yet steps forward to the next weapon, so the sign turns
         // round between the two.
         Input::AddScroll({0, -1});
       },
       With([](auto& a) { a.weaponCycle = 1; })},
      {"wheel up",
       [] {
         // Two notches in one frame still give a single step: the direction of the scroll counts,
         // not its size.
         Input::AddScroll({0, 2});
       },
       With([](auto& a) { a.weaponCycle = -1; })},
      {"e and wheel down stay one step",
       [] {
         // Both inputs mean the next weapon, and together they give 1, not 2.
         Input::SetKeyHeld(Key::E, true);
         Input::AddScroll({0, -1});
       },
       With([](auto& a) { a.weaponCycle = 1; })},
  };
  for (const Case& c : cases) {
    // Held keys stay held until they are let go, so each case has to start from a reset or it
    // would include the inputs of the cases before it.
    Input::Reset();
    c.input();
    EXPECT_EQ(InputActions::Read(), c.expected) << c.what;
  }

  // Presses last one frame; holds stay.
  Input::Reset();
  // One key of each kind: space is only a press, C only a hold, and the left mouse button gives
  // both. After EndFrame the jump and firePressed are gone, while crouchHeld and fireHeld remain
  // because nothing was released.
  Input::SetKeyHeld(Key::Space, true);
  Input::SetKeyHeld(Key::C, true);
  Input::SetMouseButtonHeld(0, true);
  Input::EndFrame();
  EXPECT_EQ(InputActions::Read(), With([](auto& a) { a.crouchHeld = a.fireHeld = true; }));
}

TEST_F(InputBindingsTest, AFileRebindsOnlyWhatItNames) {
  // The value of an action may be one name or a list, and capitals in a name do not matter, as
  // "Left Ctrl" shows. An empty list is no mistake: it leaves the action without a key.
  InputBindings bindings = InputBindings::Parse(
      R"({"jump": "f", "fire": ["mouse left", "Left Ctrl"], "weapon1": [], "weaponNext": "wheel up"})",
      "input.json");
  EXPECT_TRUE(bindings.errors().empty());
  InputBindings::SetCurrent(bindings);
  EXPECT_EQ(Pressing(Key::F), With([](auto& a) { a.jumpPressed = true; }));
  // Keys from the file replace the default ones instead of joining them, so space does nothing
  // once jump is on F.
  EXPECT_EQ(Pressing(Key::Space), ShooterActions{});
  EXPECT_EQ(Pressing(Key::LeftCtrl), With([](auto& a) { a.fireHeld = a.firePressed = true; }));
  EXPECT_EQ(Pressing(Key::Num1), ShooterActions{});
  EXPECT_EQ(Pressing(Key::W), With([](auto& a) { a.move = {0, 1}; }));  // untouched: the default
  Input::Reset();
  // With both actions on the same notch, +1 for next and -1 for previous add up to 0, so the
  // weapon stays.
  Input::AddScroll({0, 1});
  // Wheel up is on both now: next from the file, previous from the defaults.
  EXPECT_EQ(InputActions::Read().weaponCycle, 0);
}

TEST_F(InputBindingsTest, BadFilesLogThePlaceAndKeepTheDefaults) {
  struct Case {
    const char* text;
    const char* error;  // the start of the one error line
    // A key that works by default for the action the case is about. As a rebind would have
    // replaced it, its still working shows that the bad entry was not applied.
    Key defaultStillWorks;
    std::function<bool(const ShooterActions&)> does;
  };
  auto jumps = [](const ShooterActions& a) { return a.jumpPressed; };
  // In the first case the second line has nine characters, so the text breaks off at column 10.
  // Its complete jump entry is dropped as well, since space still jumps. List items are counted
  // from 0, so /jump/1 is the second key, and one bad item is enough for the whole list to be
  // refused.
  const Case cases[] = {
      {"{\"jump\": \"f\",\n  \"fire\" ", "input.json: line 2, column 10: ", Key::Space, jumps},
      {R"(["space"])", "input.json: /: expected an object of action names to key names", Key::Space, jumps},
      {R"({"jumpp": "f"})", R"(input.json: /jumpp: "jumpp" is not an action (did you mean "jump"?))",
       Key::Space, jumps},
      {R"({"dance": "f"})", R"(input.json: /dance: "dance" is not an action (the actions are moveForward)",
       Key::Space, jumps},
      {R"({"jump": "spacebar"})",
       R"(input.json: /jump: "spacebar" is not a key name (names are like "a", "5", "space")", Key::Space,
       jumps},
      {R"({"jump": ["f", 5]})", "input.json: /jump/1: 5 is not a key name", Key::Space, jumps},
      {R"({"crouch": 3})", "input.json: /crouch: expected a key name or a list of key names, got 3", Key::C,
       [](const ShooterActions& a) { return a.crouchHeld; }},
  };
  for (const Case& c : cases) {
    // Clearing the log for each case makes the Contains check below prove that this Parse wrote
    // the line.
    Log::Clear();
    InputBindings bindings = InputBindings::Parse(c.text, "input.json");
    // An assertion rather than an expectation, because errors()[0] is read next and must exist.
    ASSERT_EQ(bindings.errors().size(), 1u) << c.text;
    const std::string& error = bindings.errors()[0];
    EXPECT_TRUE(error.starts_with(c.error)) << c.text << "\n" << error;
    EXPECT_TRUE(Log::Contains(error)) << c.text;
    InputBindings::SetCurrent(bindings);
    EXPECT_TRUE(c.does(Pressing(c.defaultStillWorks))) << c.text;
  }
  // What the line says about the fallback.
  EXPECT_EQ(
      InputBindings::Parse(R"({"jump": "spacebar"})", "input.json").errors()[0],
      "input.json: /jump: \"spacebar\" is not a key name (names are like \"a\", \"5\", \"space\", \"left "
      "shift\", \"f3\", \"mouse left\", \"wheel up\"); jump keeps its default keys (space)");

  // The good entries of a file with a bad one still apply.
  InputBindings::SetCurrent(InputBindings::Parse(R"({"jumpp": "f", "reload": "t"})", "input.json"));
  // The unknown name "jumpp" costs only its own entry; reload has moved to T all the same.
  EXPECT_EQ(Pressing(Key::T), With([](auto& a) { a.reloadPressed = true; }));
}

TEST_F(InputBindingsTest, HostileFilesAreRefusedWithTheirPlaceAndTheDefaultsKept) {
  // The object itself is level 1, so the 200th bracket opens level 201. Nine characters stand
  // before the first bracket, which puts that one at column 9 + 200 = 209, the place the message
  // must name.
  const std::string deep = "{\"jump\": " + std::string(100000, '[') + std::string(100000, ']') + "}";
  const struct {
    const char* what;
    std::string text;
    const char* error;
  } cases[] = {
      {"nested 100,000 deep", deep, "input.json: line 1, column 209: nested deeper than 200 levels"},
      {"a number no double holds", R"({"jump": 1e999})", "input.json: number overflow parsing '1e999'"},
      {"a number of 200,000 digits", "{\"jump\": " + std::string(200000, '1') + "}",
       "input.json: number overflow parsing '1111111111"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    InputBindings bindings = InputBindings::Parse(c.text, "input.json");
    ASSERT_EQ(bindings.errors().size(), 1u);
    // The failure output is cut to 300 characters, so that a message which did repeat the huge
    // input would not flood the test log.
    EXPECT_TRUE(bindings.errors()[0].starts_with(c.error)) << bindings.errors()[0].substr(0, 300);
    EXPECT_LT(bindings.errors()[0].size(), 400u) << "messages show values cut short";
    EXPECT_EQ(bindings.Controls(InputBindings::Action::Jump), std::vector{InputControl::OfKey(Key::Space)});
  }
  // Things that are not files in the file's place: refused at once, never read (a pipe would hang).
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tps-input-hostile-" + std::to_string(getpid()));
  // A folder left by an earlier run with the same process id would get in the way, so it goes
  // first.
  std::filesystem::remove_all(folder);
  // This makes input.json itself a directory, the first of three things that exist under a path
  // but are not regular files.
  std::filesystem::create_directories(folder / "input.json");
  EXPECT_NE(InputBindings::Load(folder / "input.json").errors().at(0).find("is not a file"),
            std::string::npos);
  // mkfifo fails when the path already exists, so the directory has to go before the pipe can take
  // its name.
  std::filesystem::remove_all(folder / "input.json");
  ASSERT_EQ(mkfifo((folder / "input.json").c_str(), 0600), 0);
  EXPECT_NE(InputBindings::Load(folder / "input.json").errors().at(0).find("is not a file"),
            std::string::npos);
  // A device that never reaches an end: reading it to the end would not finish, so it has to be
  // refused by its kind.
  EXPECT_NE(InputBindings::Load("/dev/zero").errors().at(0).find("is not a file"), std::string::npos);
  std::filesystem::remove_all(folder);
}

TEST_F(InputBindingsTest, LoadNamesTheFileAndToleratesItsAbsence) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tps-input-bindings-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  const std::filesystem::path file = folder / "input.json";
  std::filesystem::remove(file);
  // No file is the ordinary case of a player who has rebound nothing, so it gives the defaults and
  // no error, unlike a path that holds something other than a file.
  InputBindings missing = InputBindings::Load(file);
  EXPECT_TRUE(missing.errors().empty());
  EXPECT_EQ(missing.Controls(InputBindings::Action::Jump), std::vector{InputControl::OfKey(Key::Space)});

  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // Load opens the file.
  std::ofstream(file) << "{\"pause\": \"p\", \"fire\": \"mouse sideways\"}";
  InputBindings loaded = InputBindings::Load(file);
  ASSERT_EQ(loaded.errors().size(), 1u);
  // Load puts the full path in front of the message, where Parse puts the name it was handed.
  EXPECT_TRUE(loaded.errors()[0].starts_with(file.string() + ": /fire: \"mouse sideways\" is not a key name"))
      << loaded.errors()[0];
  // Pause comes from the file while fire, whose entry was refused, keeps the left mouse button.
  EXPECT_EQ(loaded.Controls(InputBindings::Action::Pause), std::vector{InputControl::OfKey(Key::P)});
  EXPECT_EQ(loaded.Controls(InputBindings::Action::Fire), std::vector{InputControl::OfMouse(0)});
  std::filesystem::remove_all(folder);
}

TEST_F(InputBindingsTest, TheAppReadsTheFileInItsDataFolder) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("tps-input-app-test-" + std::to_string(getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "input.json") << R"({"jump": "f"})";
  Options options;
  // Headless, so that the test needs no window. The file has to be written before Boot, which is
  // where the app takes its bindings from dataDir.
  options.headless = true;
  options.dataDir = folder.string();
  options.assetsDir = TPS_TEST_ASSETS_DIR;
  options.touch = true;
  {
    // The inner block ends the app's life before its data folder is deleted below.
    App app(options);
    ASSERT_TRUE(app.Boot());
    EXPECT_EQ(InputBindings::Current().Controls(InputBindings::Action::Jump),
              std::vector{InputControl::OfKey(Key::F)});
    EXPECT_TRUE(TouchControls::Wanted());  // --touch
    app.Shutdown(true);
  }
  // The touch option outlives the app, and TearDown does not undo it, so it is switched off here
  // for the tests that follow.
  TouchControls::SetShownOnDesktop(false);
  std::filesystem::remove_all(folder);
}

TEST_F(InputBindingsTest, ControlNamesReadBothWays) {
  // These names are already in the form that Name() gives, so reading one and writing it again
  // must return the same text.
  for (const char* name :
       {"mouse left", "mouse right", "mouse middle", "wheel up", "wheel down", "left shift", "7"})
    EXPECT_EQ(InputControl::FromName(name)->Name(), name);
  EXPECT_EQ(InputControl::FromName("Mouse Right"), InputControl::OfMouse(1));
  EXPECT_FALSE(InputControl::FromName("mouse 4"));
  // Goes through the actions by number, which needs the enum to run from 0 without gaps. Two
  // actions sharing a name would fail here, as the name can lead back to only one of them.
  for (size_t i = 0; i < InputBindings::kActionCount; ++i) {
    auto action = static_cast<InputBindings::Action>(i);
    EXPECT_EQ(InputBindings::ActionFromName(InputBindings::ActionName(action)), action);
  }
}

}  // namespace
}  // namespace tps
