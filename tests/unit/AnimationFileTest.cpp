// Clip and controller files: what they hold, and what a mistake in one says.
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "AnimationTestFixture.h"

namespace tps {
namespace {

// Gives each test a private animation folder on disk, so files can be broken or added without
// touching the shared assets. Walk is there from the start because the controllers written by the
// tests need one usable clip to refer to.
class AnimationFileTest : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    // The process id keeps test processes running side by side apart. The last folder is named
    // "animation" because the expected messages begin with that name, as in
    // animation/clips/Bad.json.
    root =
        std::filesystem::temp_directory_path() / ("tps-animation-" + std::to_string(getpid())) / "animation";
    std::filesystem::create_directories(root / "clips");
    std::filesystem::create_directories(root / "controllers");
    // Has to come after the base SetUp, which points the library at the test assets and would
    // otherwise undo this.
    AnimationLibrary::SetDirectory(root.string());
    Write("clips/Walk.json", R"({"length": 1, "loop": true, "pose": "walk"})");
  }
  void TearDown() override {
    AnimationTest::TearDown();
    // Removes the parent, the folder carrying the process id, and not just the "animation" folder
    // inside it.
    std::filesystem::remove_all(root.parent_path());
  }
  // The stream is a temporary, so it is flushed and closed at the end of the statement and the
  // library can read the whole file straight after. It does not create folders, which is why SetUp
  // makes both.
  void Write(const std::string& file, const std::string& text) { std::ofstream(root / file) << text; }
  // Joins the library's errors one to a line, so a test can search them all for one message and
  // print them when it fails.
  static std::string Errors() {
    std::string all;
    for (const std::string& e : AnimationLibrary::LastErrors()) all += e + "\n";
    return all;
  }
  std::filesystem::path root;
};

TEST_F(AnimationFileTest, TheTestControllerReadsWithItsParametersStatesAndClips) {
  AnimationLibrary::SetDirectory(TPS_TEST_ASSETS_DIR "/animation");
  auto controller = AnimationLibrary::FindController("TestSoldier");
  ASSERT_NE(controller, nullptr) << Errors();
  ASSERT_EQ(controller->parameters.size(), 4u);
  EXPECT_EQ(controller->parameters[2].type, ParameterType::Trigger);
  EXPECT_EQ(controller->states[static_cast<size_t>(controller->defaultStateIndex())].name, "Idle");
  const AnimatorState& run = controller->states[static_cast<size_t>(controller->FindState("Run"))];
  EXPECT_FLOAT_EQ(run.speed, 1.25f);
  EXPECT_TRUE(run.loops());
  EXPECT_EQ(run.resolvedClip->events.size(), 2u);
  EXPECT_EQ(run.resolvedClip->events[1].argument, Value(1));
  auto death = AnimationLibrary::FindClip("TestDeath");
  ASSERT_NE(death, nullptr);
  EXPECT_EQ(death->events[0].argument, Value(1.5f));
}

TEST_F(AnimationFileTest, EveryClipAndControllerTheGameShipsReadsCleanly) {
  AnimationLibrary::SetDirectory(TPS_ASSETS_DIR "/animation");
  // Comparing with the count at the start keeps the check right even if errors were counted before
  // this test.
  int errorsBefore = Log::ErrorCount();
  for (const char* folder : {"clips", "controllers"}) {
    std::filesystem::path dir = std::filesystem::path(AnimationLibrary::Directory()) / folder;
    // A folder that does not exist is skipped, not failed.
    if (!std::filesystem::exists(dir)) continue;
    for (const auto& file : std::filesystem::directory_iterator(dir)) {
      // The library looks things up by bare name: clips/Walk.json is asked for as "Walk".
      std::string name = file.path().stem().string();
      SCOPED_TRACE(file.path().string());
      if (std::string(folder) == "clips")
        EXPECT_NE(AnimationLibrary::FindClip(name), nullptr) << Errors();
      else
        EXPECT_NE(AnimationLibrary::FindController(name), nullptr) << Errors();
    }
  }
  EXPECT_EQ(Log::ErrorCount(), errorsBefore);
  // Stricter than the error count: a logged line of lesser weight fails the test too. The first
  // line is fetched for the message only on failure, when the list is known not to be empty.
  EXPECT_TRUE(Log::Lines().empty()) << Log::Lines().front();
}

TEST_F(AnimationFileTest, AMistakeNamesTheFileThePlaceAndTheFix) {
  struct Case {
    const char* file;
    const char* text;
    const char* message;
  };
  // Each row is a file, its whole text and a piece of the message it must produce. Some rows leave
  // out the file name and begin at the place inside the file; the syntax error row stops before
  // the column number, so it does not pin that down.
  const Case cases[] = {
      {"clips/Bad.json", R"({"length": 0})",
       "animation/clips/Bad.json: /length: 0 is not a length (write seconds above 0)"},
      {"clips/Bad.json", R"({"length": 1, "lenght": 2})",
       "animation/clips/Bad.json: /lenght: unknown key \"lenght\" (did you mean \"length\"?)"},
      {"clips/Bad.json", R"({"length": 1, "pose": "rnu"})",
       "animation/clips/Bad.json: /pose: unknown pose \"rnu\" (did you mean \"run\"?)"},
      {"clips/Bad.json", R"({"length": 1, "pose": "run", "params": {"strid": 3}})",
       "animation/clips/Bad.json: /params/strid: pose \"run\" has no parameter \"strid\" (did you mean "
       "\"stride\"?)"},
      {"clips/Bad.json", R"({"length": 1, "events": [{"time": 2, "operation": "Hit"}]})",
       "animation/clips/Bad.json: /events/0/time: 2 is outside the clip (write 0 to 1)"},
      {"clips/Bad.json", R"({"length": 1, "events": [{"time": 0.5}]})",
       "animation/clips/Bad.json: /events/0/operation: missing (it is required)"},
      {"clips/Bad.json", R"({"length": 1, "bone": "Neck", "pose": "offset"})", "/bone: no bone \"Neck\""},
      {"clips/Bad.json", "{\"length\": 1,,}", "animation/clips/Bad.json: line 1, column"},
      {"controllers/Bad.json",
       R"({"states": [{"name": "Idle", "clip": "Walk", "transitions": [{"to": "Rn", "conditions": [{"parameter": "isRun"}]}]}, {"name": "Run", "clip": "Walk"}], "parameters": [{"name": "isRun", "type": "bool"}]})",
       "animation/controllers/Bad.json: /states/0/transitions/0/to: no state \"Rn\" (did you mean \"Run\"?)"},
      {"controllers/Bad.json",
       R"({"states": [{"name": "Idle", "clip": "Walk", "transitions": [{"to": "Idle", "conditions": [{"parameter": "n", "is": true}]}]}], "parameters": [{"name": "n", "type": "int"}]})",
       "/states/0/transitions/0/conditions/0: \"n\" is an int (test an int with \"equals\", \"notEquals\", "
       "\"greater\" or "
       "\"less\")"},
      {"controllers/Bad.json",
       R"({"states": [{"name": "Idle", "clip": "Walk", "transitions": [{"to": "Idle"}]}]})",
       "/states/0/transitions/0: a transition with no conditions and no exit time"},
      {"controllers/Bad.json", R"({"states": [{"name": "Idle", "clip": "Nope"}]})",
       "animation/controllers/Bad.json: /states/0/clip: clip \"Nope\" cannot be used "
       "(animation/clips/Nope.json is "
       "missing or has errors)"},
      {"controllers/Bad.json",
       R"({"states": [{"name": "Idle", "clip": "Walk"}], "parameters": [{"name": "x", "type": "integer"}]})",
       "/parameters/0/type: unknown type \"integer\" (write bool, int, float or trigger)"},
      {"controllers/Bad.json",
       R"({"states": [{"name": "A", "clip": "Walk"}, {"name": "A", "clip": "Walk"}]})",
       "/states/1/name: state \"A\" is declared twice"},
      {"controllers/Bad.json", R"({"states": []})", "/states: no states"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The rows reuse the name "Bad", and the library remembers a failed lookup, so without this a
    // later row would not read its own file. Clearing the log keeps an earlier row's message from
    // satisfying this one. The directory set in SetUp stays in force.
    AnimationLibrary::Clear();
    Log::Clear();
    Write(c.file, c.text);
    bool isClip = std::string(c.file).starts_with("clips/");
    if (isClip)
      EXPECT_EQ(AnimationLibrary::FindClip("Bad"), nullptr);
    else
      EXPECT_EQ(AnimationLibrary::FindController("Bad"), nullptr);
    EXPECT_NE(Errors().find(c.message), std::string::npos) << Errors();
    EXPECT_TRUE(Log::Contains(c.message)) << "logged too";
  }
}

TEST_F(AnimationFileTest, AnAnimatorWithoutAUsableControllerStaysStillAndSaysSoOnce) {
  Animator* animator = MakeAnimator("Missing");
  // Three calls, but the log check below expects a single line: the complaint is not repeated for
  // each call.
  for (int i = 0; i < 3; ++i) animator->SetBool("isRun", true);
  Step(10);
  EXPECT_EQ(animator->currentState(), "");
  EXPECT_EQ(
      LogLinesWith("animation: no controller \"Missing\" (there is no animation/controllers/Missing.json"),
      1);
  EXPECT_EQ(LogLinesWith(
                "SetBool(\"isRun\") on /Actor does nothing: its controller \"Missing\" could not be loaded"),
            1);
  // Written later, the file is still not read again: the name stays unknown until the library is cleared.
  Write("controllers/Missing.json", R"({"states": [{"name": "Walking", "clip": "Walk"}]})");
  Step();
  EXPECT_EQ(animator->currentState(), "");
  // Clearing makes the library forget that the name was missing. The animator then finds the
  // controller on its next frame, with no new SetController call, and enters Walking, its one
  // state.
  AnimationLibrary::Clear();
  Step();
  EXPECT_EQ(animator->currentState(), "Walking");
}

}  // namespace
}  // namespace tps
