// The scenario language: reading lines, references on a small world, comparisons, and what a run prints
// and returns.
#include <gtest/gtest.h>

#include <sstream>

#include "../testbed/ScenarioTestButton.h"
#include "../testbed/ScenarioTestProbe.h"
#include "../testbed/UiTestBuilder.h"
#include "platform/app/ScenarioParser.h"
#include "platform/app/ScenarioRunner.h"
#include "platform/app/ValueCompare.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiEventSystem.h"

namespace tps {
namespace {

// Turns a line's tokens into one string, so a table row can show both where the line was split and
// which parts were quoted: tokens are joined with | and a quoted one is wrapped in < >. For
// example, expect "a" < "b" gives expect|<a>|<|<b>, where the bare < is the operator. A tokenizer
// error comes back as text after "error: ", so failing lines fit in the same table.
std::string Words(std::string_view line) {
  std::vector<ScenarioToken> tokens;
  std::string error;
  if (!ScenarioParser::Tokenize(line, tokens, error)) return "error: " + error;
  std::string joined;
  for (const ScenarioToken& t : tokens)
    joined += (joined.empty() ? "" : "|") + (t.quoted ? "<" + t.value + ">" : t.text);
  return joined;
}

TEST(ScenarioParser, SplitsOnSpacesWithQuotesParenthesesAndComments) {
  // The rows fix when a character loses its special meaning. A # starts a comment, but not inside
  // quotes and not in #2, which stays a token for load. Spaces inside parentheses do not split, so
  // (1, 2, 3) and count( @A ) are one token each. Quotes in the middle of an object path stay in
  // the token's text, while a token that is wholly quoted loses them and has its \" unescaped. A
  // trailing \r is dropped, so scripts with Windows line ends read the same.
  const std::pair<const char*, const char*> cases[] = {
      {"step 3", "step|3"},
      {"  expect @A.text == \"hello world\"   # why", "expect|@A.text|==|<hello world>"},
      {"# only a comment", ""},
      {"", ""},
      {"load #2", "load|#2"},
      {"set @A.offset (1, 2, 3)", "set|@A.offset|(1, 2, 3)"},
      {"expect count( @A ) == 2", "expect|count( @A )|==|2"},
      {"tap /\"Main Menu\"/Play.x", "tap|/\"Main Menu\"/Play.x"},
      {"pref set name \"say \\\"hi\\\"\"", "pref|set|name|<say \"hi\">"},
      {"pref set k \"a # b\" # c", "pref|set|k|<a # b>"},
      {"expect \"a\" < \"b\"", "expect|<a>|<|<b>"},
      {"step 3\r", "step|3"},
      {"expect @A.text == \"open", "error: a quoted text has no closing \""},
      {"set @A.offset (1, 2", "error: a '(' is not closed"},
      {"step 3)", "error: a ')' has no '(' before it"},
  };
  for (auto [line, words] : cases) EXPECT_EQ(Words(line), words) << line;
}

// Reads a text as a single literal. The result starts as the string "unreadable", which no row
// expects, so a text that does not tokenize, or splits into several tokens, shows up as a mismatch
// instead of an empty value that could pass for none.
Value Literal(std::string_view text) {
  std::vector<ScenarioToken> tokens;
  std::string error;
  Value got = "unreadable";
  if (ScenarioParser::Tokenize(text, tokens, error) && tokens.size() == 1)
    ScenarioParser::ParseLiteral(tokens[0], got, error);
  return got;
}

TEST(ScenarioParser, ReadsLiterals) {
  // The type comes from how the literal is written: 12 is an int, 1.5 and 1e-5 are floats, and the
  // number of items in parentheses picks the vector, two for a vec2, three for a vec3 and four for
  // a Color.
  const std::pair<const char*, Value> cases[] = {
      {"12", 12},
      {"-3", -3},
      {"1.5", 1.5f},
      {"-0.25", -0.25f},
      {"1e-5", 1e-5f},
      {"true", true},
      {"false", false},
      {"\"x y\"", "x y"},
      {"(1,2,3)", glm::vec3(1, 2, 3)},
      {"(1, 2)", glm::vec2(1, 2)},
      {"(1, 0, 0, 0.5)", Color{1, 0, 0, 0.5f}},
  };
  for (auto& [text, want] : cases) EXPECT_EQ(Literal(text), want) << text;
  EXPECT_TRUE(Literal("none").IsNone());
}

TEST(ScenarioParser, AcceptsTheCommandsAndNamesTheFixForBadLines) {
  // Each row pairs a line with a part of the error it must give, and an empty string means the
  // line is accepted. Parsing gets no world, so a line can pass here while naming something that
  // may not exist when it runs, such as /Root/Child or screens[4]. A component type is different:
  // @Nope is already refused at this stage.
  const std::pair<const char*, const char*> cases[] = {
      {"data fresh", ""},
      {"pref set coins 12", ""},
      {"pref set name \"Ann\"", ""},
      {"pref set copy pref:coins", ""},
      {"load Menu", ""},
      {"load \"Main Menu\"", ""},
      {"load #0", ""},
      {"step 10", ""},
      {"wait 0.5", ""},
      {"call @ScenarioTestProbe Add 2", ""},
      {"call /Root Link @ScenarioTestProbe", ""},
      {"set @ScenarioTestProbe.screens[4].active true", ""},
      {"tap /Root/Child", ""},
      {"expect @ScenarioTestProbe.count >= 3", ""},
      {"expect count(@ScenarioTestProbe.screens) == 2", ""},
      {"expect log contains \"x\"", ""},
      {"expect log not contains \"x\"", ""},
      {"expect time.timeScale == 1", ""},
      {"expect scene.active == \"Menu\"", ""},
      {"log clear", ""},
      {"now 2026-12-23T10:30:00", ""},
      {"@ScenarioTestProbe.count", ""},
      {"list objects", ""},
      {"fields @ScenarioTestProbe", ""},
      {"data old", "write it as: data fresh"},
      {"step -1", "step needs a whole number of frames"},
      {"step 1.5", "step needs a whole number of frames"},
      {"wait soon", "wait needs seconds"},
      {"wait 1e8", "wait needs seconds, 0 to 86400"},
      {"wait nan", "wait needs seconds"},
      {"expect count(count(count(count(count(@ScenarioTestProbe))))) == 1",
       "count( is nested more than 4 deep"},
      {"pref set k true", "a saved setting holds an int"},
      {"load #x", "write it as: load SCENE, or load #INDEX"},  // '#x' begins a comment
      {"load #2x", "a build index is #0, #1"},
      {"expect @ScenarioTestProbe.count = 3", "not a comparison: ="},
      {"expect @ScenarioTestProbe.count == three", "not a value: three"},
      {"expect @ScenarioTestProbe.count ==", "write it as: expect"},
      {"expect (1, 2) == (1, 2, 3, 4, 5)", "a vector is 2, 3 or 4 numbers"},
      {"set 3 4", "set needs a reference"},
      {"call @ScenarioTestProbe 1Add", "not an operation name: 1Add"},
      {"expect @Nope.x == 1", "no component type named Nope"},
      {"expect @ScenarioTestProbe..x == 1", "'.' must be followed by a field"},
      {"expect @ScenarioTestProbe.numbers[x] == 1", "a list index is a whole number"},
      {"expect / == none", "an object path needs a name"},
      {"expect time.speed == 1", "time. is followed by one of timeScale"},
      {"expect count(@ScenarioTestProbe).x == 1", "nothing may follow count(...)"},
      {"expect distance(/Root, @ScenarioTestProbe.offset) > 1", ""},
      {"expect distance(/Root) > 1", "distance( takes two references"},
      {"expect distance(/Root, /\"a, b\").x == 1", "nothing may follow distance(...)"},
      {"now tomorrow", "not a date and time"},
      {"click /Root/Child", ""},
      {"touch /Root/Child down", ""},
      {"pad click /Root/Child", ""},
      {"pad stick left 0 -1", ""},
      {"pad trigger right 2", "needs numbers from -1 to 1"},
      {"pad stick up 0 1", "write it as: pad BUTTON down|up"},
      {"touch /Root/Child sideways", "write it as: touch REF [down|up]"},
      {"click 3", "click needs a reference"},
      {"touch move 0 -80", ""},
      {"touch move @ScenarioTestProbe.count 3", "touch move needs an offset in screen points"},
      {"touch at 300 500", ""},
      {"touch at 300 @ScenarioTestProbe.count", "touch at needs a screen point"},
      {"frobnicate", "unknown command frobnicate"},
  };
  for (auto [line, error] : cases) {
    // Success is reported in two places, the return value and the filled optional. An accepted
    // line must give both, so a parser that returned true without producing a command would fail
    // here.
    std::optional<ScenarioCommand> command;
    std::string got;
    bool ok = ScenarioParser::ParseLine(line, 1, command, got);
    if (*error == '\0') {
      EXPECT_TRUE(ok && command) << line << ": " << got;
    } else {
      EXPECT_FALSE(ok) << line;
      // The expected text is searched for, not compared whole, so a message can gain detail around
      // the advice without breaking the table.
      EXPECT_NE(got.find(error), std::string::npos) << line << ": " << got;
    }
  }
}

TEST(ScenarioCompare, NumbersWithinToleranceReferencesByIdentity) {
  World world;
  GameObject* a = world.CreateGameObject("a");
  GameObject* gone = world.CreateGameObject("gone");
  // Both references are taken while the objects are alive. Destroying one of them right after
  // leaves refGone holding a handle whose target no longer exists, which the table then expects to
  // equal none.
  Value refA = ObjectRefValue{a->GetHandle()}, refGone = ObjectRefValue{gone->GetHandle()};
  world.DestroyImmediate(gone);
  struct Case {
    Value left;
    const char* op;
    Value right;
    bool holds;
  };
  // Numbers within the tolerance count as equal for the ordering operators too, so 3 < 3.000001 is
  // false and 3 <= 3.000001 is true. The tolerance is relative: 100000 and 100000.5 differ by 5
  // parts in a million and match, while 1 and 1.0001 differ by 100 parts in a million and do not.
  // The int row uses 16777217, which is 2^24 + 1. As a float it would round to 16777216, and the >
  // would fail.
  const Case cases[] = {
      {1, "==", 1.000001f, true},
      {1, "==", 1.0001f, false},
      {3, "<", 3.000001f, false},
      {3, "<=", 3.000001f, true},
      {3.5f, ">", 3, true},
      {3, ">=", 4, false},
      {16777217, ">", 16777216, true},    // ints stay exact
      {100000.f, "==", 100000.5f, true},  // the tolerance grows with the numbers
      {"a", "==", "a", true},
      {"a", "!=", "b", true},
      {2, "==", "2", false},
      {true, "==", true, true},
      {refA, "==", refA, true},
      {refA, "==", Value{}, false},
      {refGone, "==", Value{}, true},  // a destroyed target is none
      {glm::vec3(1, 2, 3), "==", glm::vec3(1, 2, 3.000001f), true},
      {Value::List{1, 2}, "==", Value::List{1, 2.f}, true},
      {Value::List{1}, "==", Value::List{1, 2}, false},
  };
  for (const Case& c : cases) {
    CompareOp op;
    // ASSERT ends the test when the operator is not recognised, because op has no initial value
    // and must not reach the comparison unset.
    ASSERT_TRUE(ScenarioParser::ParseCompareOp(c.op, op));
    // Starts as the opposite of the expected answer, so a comparison that reports success without
    // writing its result is caught.
    bool holds = !c.holds;
    std::string error;
    EXPECT_TRUE(ValueCompare::Holds(c.left, op, c.right, holds, error)) << error;
    EXPECT_EQ(holds, c.holds) << c.left.ToString() << " " << c.op << " " << c.right.ToString();
  }
  bool holds = false;
  std::string error;
  // Ordering two strings is an error with its own message and not just a false result, so a script
  // cannot mistake a comparison that makes no sense for one that did not hold.
  EXPECT_FALSE(ValueCompare::Holds(Value("a"), CompareOp::Less, Value("b"), holds, error));
  EXPECT_EQ(error, "< compares numbers; got \"a\" and \"b\"");
}

// A menu scene, a game scene and a persistent object, loaded the way the game loads them.
class Scenario : public ::testing::Test {
 protected:
  // Gives the runner a host whose callbacks work on this fixture's world and in-memory store. The
  // store and the host are ready before Load builds the first scene, so each test begins in Menu
  // with no saved settings.
  void SetUp() override {
    Log::SetEcho(false);
    // The log is shared by the whole process. Lines left by an earlier test could otherwise
    // satisfy, or break, an expect log line in this one.
    Log::Clear();
    store.OpenInMemory();
    host.world = &world;
    host.store = &store;
    host.stepFrame = [this] {
      world.Frame(host.frameSeconds);
      // Counts the frames the runner asks for, apart from the world's own frame count, so a test
      // can also prove that a script ran none.
      ++frames;
    };
    host.loadScene = [this](std::string_view name) { return Load(name); };
    // Mirrors the build order that Load gives the scenes, 0 for Menu and 1 for Game. An index of 2
    // or more is refused, as an unknown name is.
    host.loadSceneIndex = [this](int index) { return index < 2 && Load(index == 0 ? "Menu" : "Game"); };
    host.freshData = [this] { store.DeleteAll(); };
    // Lives in the persistent scene, outside what Load replaces. Its label still has to read
    // "kept" after a script has moved to Game.
    GameObject* keeper = world.CreateRootIn(world.PersistentScene(), "Keeper");
    keeper->AddComponent<Label>()->text = "kept";
    Load("Menu");
  }
  // The time set by a now command is held outside the fixture, so it has to be cleared here or the
  // next test would start with a fixed clock.
  void TearDown() override { Device::ClearFixedNow(); }

  // Replaces the loaded scenes with Menu or Game. An unknown name is refused before anything is
  // unloaded, so a failed load leaves the current scene as it was. The probe and button pointers
  // are set in the Menu branch alone and belong to that Menu's objects, so do not use them once a
  // script has loaded another scene.
  bool Load(std::string_view name) {
    if (name != "Menu" && name != "Game") return false;
    world.UnloadAllScenes();
    Scene& scene = world.AddScene(std::string(name), name == "Menu" ? 0 : 1);
    if (name == "Menu") {
      GameObject* root = world.CreateRootIn(scene, "Root");
      GameObject* child = world.CreateGameObject("Child", root);
      GameObject* hidden = world.CreateGameObject("Hidden", root);
      hidden->SetActive(false);
      // The space and the dot in this name force a path to quote it. Unquoted, the space would end
      // the token and the dot would read as the start of a field.
      world.CreateRootIn(scene, "Spaced v1.0");
      probe = root->AddComponent<ScenarioTestProbe>();
      probe->count = 3;
      probe->speed = 3.f;
      probe->text = "hi";
      probe->offset = {1, 2, 3};
      probe->target = child;
      probe->screens = {child, hidden};
      probe->numbers = {1, 2, 3};
      button = child->AddComponent<ScenarioTestButton>();
      // A second probe on an inactive object, with a different count. It lets scripts tell apart a
      // lookup that takes the first active component, which gives 3, from one that counts inactive
      // ones as well.
      hidden->AddComponent<ScenarioTestProbe>()->count = 7;
    } else {
      world.CreateRootIn(scene, "Arena");
    }
    // Comes after the objects exist and their fields are filled in, so components start with the
    // values the tests rely on.
    world.StartScene(scene);
    world.SetActiveScene(scene);
    return true;
  }

  struct Result {
    int code;
    std::string output;
  };
  // Runs a script with a new runner, so the pass and fail counts begin at zero each time. The
  // world, the store and the frame count carry over between calls within one test. The name t.scn
  // is what error lines print before the line number.
  Result Run(std::string_view script) {
    std::ostringstream out;
    ScenarioRunner runner(host, out);
    int code = runner.RunScript(script, "t.scn");
    return {code, out.str()};
  }

  // The world and the store are declared before the host, which points to both. Members are
  // destroyed in reverse order, so the host goes first.
  World world;
  SettingsStore store;
  ScenarioHost host;
  int frames = 0;
  ScenarioTestProbe* probe = nullptr;
  ScenarioTestButton* button = nullptr;
};

TEST_F(Scenario, ReferencesReadTheWorld) {
  // The two distance lines bracket one value: Root is at the origin and the offset is (1, 2, 3),
  // so the distance is the square root of 14, about 3.742, between 3.74 and 3.75. Comparing speed
  // with count checks that the float 3 equals the int 3.
  Result r = Run(R"(
    expect @ScenarioTestProbe.count == 3          # the first in scene order, not the inactive one
    expect /Root/Hidden.ScenarioTestProbe.count == 7
    expect count(@ScenarioTestProbe) == 2         # inactive ones count
    expect count(@ScenarioTestProbe.screens) == 2
    expect count(/Root.child) == 2
    expect @ScenarioTestProbe.screens[0] == /Root/Child
    expect @ScenarioTestProbe.screens[1].active == false
    expect @ScenarioTestProbe.screens[1].activeInHierarchy == false
    expect @ScenarioTestProbe.target.name == "Child"
    expect @ScenarioTestProbe.target.ScenarioTestButton.presses == 0
    expect @ScenarioTestProbe.numbers[2] == 3
    expect @ScenarioTestProbe.offset == (1,2,3)
    expect @ScenarioTestProbe.offset.y == 2
    expect @ScenarioTestProbe.speed == @ScenarioTestProbe.count
    expect @ScenarioTestProbe.button == none
    expect @ScenarioTestProbe.name == "Root"
    expect @ScenarioTestButton.gameObject == /Root/Child
    expect @ScenarioTestButton.enabled == true
    expect /Root/Child.parent == /Root
    expect /Root.childCount == 2
    expect /Root.child[1].name == "Hidden"
    expect /Root.position == (0, 0, 0)
    expect distance(@ScenarioTestProbe, @ScenarioTestProbe.offset) < 3.75
    expect distance(@ScenarioTestProbe, @ScenarioTestProbe.offset) > 3.74
    expect /"Spaced v1.0".name == "Spaced v1.0"
    expect /Nowhere == none
    expect @Label.text == "kept"                  # persistent objects are found too
    expect scene.active == "Menu"
    expect scene.index == 0
    expect pref:missing == none
    expect time.timeScale == 1
  )");
  // The exact total matters as much as the zero failures, since a line that was skipped without an
  // error would lower it.
  EXPECT_EQ(r.output, "31 passed, 0 failed\n");
  EXPECT_EQ(r.code, ScenarioRunner::kAllPassed);
}

TEST_F(Scenario, WritesReachTheGame) {
  // The order of the lines matters. The button field is set through /Root/Child before that object
  // is renamed, because the path stops matching afterwards. Activating Hidden does not change
  // which probe @ScenarioTestProbe finds, since Root still comes first in scene order.
  Result r = Run(R"(
    set @ScenarioTestProbe.count 5
    set @ScenarioTestProbe.speed 2
    set @ScenarioTestProbe.text "two words"
    set @ScenarioTestProbe.numbers[1] 9
    set @ScenarioTestProbe.offset.z 7
    set @ScenarioTestProbe.button /Root/Child      # an object stands for its component
    set @ScenarioTestProbe.target none
    set @ScenarioTestProbe.flag @ScenarioTestButton.interactable
    set /Root/Hidden.active true
    set /Root/Child.name "Renamed"
    set @ScenarioTestButton.enabled false
    set time.timeScale 0.5
    set pref:coins 12
    pref set speed 1.5
    pref set name "Ann"
    pref set copy pref:coins
    call @ScenarioTestProbe Add 2
    call /Root/Hidden Add 1
    expect /Root/Hidden.ScenarioTestProbe.count == 8
    expect @ScenarioTestProbe.button == @ScenarioTestButton
  )");
  // A set that cannot be carried out is counted as failed, so "0 failed" covers the writes as well
  // as the two expect lines.
  EXPECT_EQ(r.output, "2 passed, 0 failed\n");
  // The script sets 5 and then calls Add 2, so 7 shows that the call worked on the value just
  // written.
  EXPECT_EQ(probe->count, 7);
  EXPECT_EQ(probe->speed, 2.f);
  EXPECT_EQ(probe->text, "two words");
  EXPECT_EQ(probe->numbers, (std::vector<int>{1, 9, 3}));
  EXPECT_EQ(probe->offset, glm::vec3(1, 2, 7));
  EXPECT_EQ(probe->button.Get(), button);
  EXPECT_EQ(probe->target.Get(), nullptr);
  EXPECT_TRUE(probe->flag);
  EXPECT_TRUE(world.FindByPath("/Root/Hidden")->activeInHierarchy());
  EXPECT_EQ(button->gameObject().name, "Renamed");
  EXPECT_FALSE(button->enabled());
  EXPECT_EQ(Time::timeScale(), 0.5f);
  EXPECT_EQ(store.GetInt("coins"), 12);
  EXPECT_EQ(store.GetFloat("speed"), 1.5f);
  EXPECT_EQ(store.GetString("name"), "Ann");
  // The copy line was given a reference, not a number. Getting 12 shows that pref:coins was read
  // when the line ran, after coins had been stored.
  EXPECT_EQ(store.GetInt("copy"), 12);
}

TEST_F(Scenario, FailuresPrintWhereWhatAndWhatWasThere) {
  Result r =
      Run("# a comment keeps the line numbers\n"
          "expect @ScenarioTestProbe.count == 3\n"
          "expect @ScenarioTestProbe.count == 4\n"
          "expect @ScenarioTestProbe.speed != 3.000001\n"
          "expect @ScenarioTestProbe.count < @ScenarioTestProbe.speed\n"
          "expect @ScenarioTestProbe.button.presses == 1\n"
          "expect @ScenarioTestProbe.numbers[5] == 1\n"
          "expect log contains \"nothing like it\"\n"
          "set @ScenarioTestProbe.button.presses 1\n");
  EXPECT_EQ(
      r.output,
      "t.scn:3: expected @ScenarioTestProbe.count == 4, got 3\n"
      "t.scn:4: expected @ScenarioTestProbe.speed != 3.000001, got 3\n"
      "t.scn:5: expected @ScenarioTestProbe.count < @ScenarioTestProbe.speed (3), got 3\n"
      "t.scn:6: expected @ScenarioTestProbe.button.presses == 1, got nothing (@ScenarioTestProbe.button is "
      "none)\n"
      "t.scn:7: expected @ScenarioTestProbe.numbers[5] == 1, got nothing (@ScenarioTestProbe.numbers has 3 "
      "items, so no [5])\n"
      "t.scn:8: expected log contains \"nothing like it\", got no such line\n"
      "t.scn:9: cannot set @ScenarioTestProbe.button.presses: @ScenarioTestProbe.button is none\n"
      "1 passed, 7 failed\n");
  // Seven failures still give kSomeFailed and not kMalformed: each line was well formed, and what
  // it asked for was not there.
  EXPECT_EQ(r.code, ScenarioRunner::kSomeFailed);
}

TEST_F(Scenario, ExitCodesAndWhereAMalformedScriptStops) {
  struct Case {
    const char* script;
    int code;
    const char* output;  // a part of it
  };
  // Code 2 arises in two ways. A line that does not parse stops the script before it starts: in
  // the bogus script both bad lines are reported, and neither the step nor the expect between them
  // runs. A line that parses but asks for something impossible, such as setting childCount, stops
  // the run there: the first expect has failed, the third line never runs, and the summary reads 0
  // passed, 1 failed. Code 2 wins over 1 when both apply.
  const Case cases[] = {
      {"", 0, "0 passed, 0 failed"},
      {"expect 1 == 1\nexpect 1 == 2\nexpect 1 == 1", 1, "2 passed, 1 failed"},
      {"step 1\nbogus\nexpect 1 == 2\nnow never", 2,
       "t.scn:2: error: unknown command bogus ('help' lists the commands)\n"
       "t.scn:4: error: not a date and time: never"},
      {"expect 1 == 2\nset /Root.childCount 3\nexpect 1 == 2", 2,
       "t.scn:2: error: /Root.childCount cannot be set (it is read-only)\n0 passed, 1 failed\n"},
      {"set @ScenarioTestProbe.count 2\nexpect @ScenarioTestProbe.doubled == 4\nset "
       "@ScenarioTestProbe.doubled 3",
       2, "t.scn:3: error: @ScenarioTestProbe.doubled cannot be set (it is read-only)"},
      {"expect @ScenarioTestProbe.nofield == 1", 2,
       "t.scn:1: error: no field \"nofield\" on ScenarioTestProbe"},
      {"expect @ScenarioTestProbe.active == 1", 2, "(it is a property of its object: .gameObject.active)"},
      {"expect /Root.nothing == 1", 2, "no property \"nothing\" on the object /Root"},
      {"expect @ScenarioTestProbe.count.x == 1", 2, "@ScenarioTestProbe.count is an int and has no .x"},
      {"expect count(@ScenarioTestProbe.count) == 1", 2, "count() counts a list"},
      {"expect distance(/Root, @ScenarioTestProbe.count) == 1", 2, "@ScenarioTestProbe.count is an int"},
      {"expect \"a\" < \"b\"", 2, "error: < compares numbers"},
      {"set @ScenarioTestProbe.count 1.5", 2, "cannot set @ScenarioTestProbe.count: expected int, got 1.5"},
      {"set @ScenarioTestProbe.numbers[0] \"x\"", 2, "item 0: expected int, got \"x\""},
      {"call @ScenarioTestProbe Missing", 2, "ScenarioTestProbe has no operation Missing\n"},
      {"call @ScenarioTestProbe Add", 2, "no operation Add taking 0 arguments (it is Add(int))"},
      {"call @ScenarioTestProbe Add \"x\"", 2, "Add(int): argument 1 is \"x\""},
      {"call @ScenarioTestProbe Link /Root/Hidden", 2, "Link(reference to a ScenarioTestButton): argument 1"},
      {"call /Root/Child Add 1", 2, "/Root/Child has no component with an operation Add taking 1 arguments"},
      {"call @ScenarioTestProbe Throw\nexpect log contains \"Throw of /Root (ScenarioTestProbe)\"", 0,
       "1 passed, 0 failed"},  // the game's error is logged and the script goes on
      {"tap /Root", 2, "/Root has no component that can be pressed"},
      {"press /Root/Child", 2, "/Root/Child has no component that can be pressed (an operation PressDown())"},
      {"release", 2, "write it as: release REF"},
      {"load Nowhere", 2, "cannot load the scene Nowhere"},
      {"pref set k @ScenarioTestProbe.flag", 2, "a saved setting holds an int, a float or a string"},
  };
  for (const Case& c : cases) {
    // The cases share one fixture, so what one script writes is still there for the next. The
    // count of 2 set by the script that checks doubled, for example, stays for the cases after it.
    Result r = Run(c.script);
    EXPECT_EQ(r.code, c.code) << c.script << "\n" << r.output;
    EXPECT_NE(r.output.find(c.output), std::string::npos) << c.script << "\n" << r.output;
    EXPECT_TRUE(r.output.ends_with(" failed\n")) << "the summary is the last line:\n" << r.output;
  }
  // The one script here that contains a step is also the one with unparsable lines, so any counted
  // frame would mean it had begun to run.
  EXPECT_EQ(frames, 0) << "a script with a malformed line runs nothing";
}

// click and touch press a button where it is drawn, through the devices (pad click is walked on the
// real game by road_pad.scn); one covered by a panel, or not shown, is a failure naming what is there,
// and nothing is pressed.
TEST_F(Scenario, ClickTouchAndPadPressWhatIsDrawnThereOnly) {
  // The interface, the input devices and the event system keep their state outside the fixture.
  // They are reset here and again at the end, so that no held button or half-finished press passes
  // between tests.
  Ui::Start(true);
  Input::Reset();
  UiEventSystem::Reset();
  // Frames as the app runs them: the input's edges end with the frame.
  host.stepFrame = [this] {
    world.Frame(host.frameSeconds);
    // Has to follow the world's frame. Ending the input frame first would clear the press and
    // release edges before the interface had seen them, and no click would register.
    Input::EndFrame();
    ++frames;
  };
  GameObject* canvas = UiTestBuilder::Canvas("Ui");
  Button* play = UiTestBuilder::ButtonAt(canvas, "Play", {0, 0}, {300, 100});
  // Clicking Play calls Add with 1 on the probe's object. The count starts at 3, so the mouse
  // click makes it 4 and the touch makes it 5.
  play->onClickTargets = {&probe->gameObject()};
  play->onClickOperations = {"Add"};
  play->onClickArguments = {"1"};
  Result r = Run(R"(
    click /Ui/Play
    expect @ScenarioTestProbe.count == 4
    touch /Ui/Play
    expect @ScenarioTestProbe.count == 5
  )");
  EXPECT_EQ(r.code, 0) << r.output;

  // The cover is 400 by 200 around the same centre as the 300 by 100 button, and is added later,
  // so it hides the button completely. The button's middle, (640, 360), now belongs to the cover.
  UiTestBuilder::Centered(canvas, "Cover", {0, 0}, {400, 200})->AddComponent<Image>();
  // The count must still be 5 after both attempts, which shows that neither the covered button nor
  // the object without a canvas was pressed by another route.
  r = Run("click /Ui/Play\ntouch /Root/Child\nexpect @ScenarioTestProbe.count == 5\n");
  EXPECT_EQ(r.code, 1) << r.output;
  EXPECT_NE(r.output.find("cannot click /Ui/Play: its middle (640, 360) lands on /Ui/Cover"),
            std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("cannot touch /Root/Child: it is not shown on any canvas"), std::string::npos)
      << r.output;
  // The checks above are EXPECT, which carry on after a failure, so this cleanup is still reached
  // when one of them does not hold.
  Ui::Stop();
  UiEventSystem::Reset();
  Input::Reset();
}

TEST_F(Scenario, TapPressesOnlyWhatAPlayerCouldPress) {
  // A tap on a button that is not interactable, is disabled or sits under an inactive parent does
  // nothing, and it is not a failure. The presses go from 1, through three ignored taps, to 2 once
  // everything is switched back on. The taps name the button by its object's path, by its
  // component and through a field that refers to its object.
  Result r = Run(R"(
    tap /Root/Child
    expect @ScenarioTestButton.presses == 1
    set @ScenarioTestButton.interactable false
    tap @ScenarioTestButton
    set @ScenarioTestButton.interactable true
    set @ScenarioTestButton.enabled false
    tap /Root/Child
    set @ScenarioTestButton.enabled true
    set /Root.active false
    tap /Root/Child
    expect @ScenarioTestButton.presses == 1
    set /Root.active true
    tap @ScenarioTestProbe.target
    expect @ScenarioTestButton.presses == 2
  )");
  EXPECT_EQ(r.output, "3 passed, 0 failed\n");
}

TEST_F(Scenario, FramesLoadsDataAndDestroyedObjects) {
  // A wait becomes whole frames, rounded up. The counts fit frames of 1/60 second: 0.05 seconds is
  // 3 frames, taking the count from 3 to 6, and 0.06 is 3.6, so it runs 4 and reaches 10. A zero
  // wait or step runs none. DestroyTarget takes the button out of count() at once, before the next
  // step has run a frame.
  Result r = Run(R"(
    step 3
    expect time.frameCount == 3
    wait 0.05
    expect time.frameCount == 6
    wait 0.06
    expect time.frameCount == 10
    wait 0
    step 0
    expect time.frameCount == 10

    call @ScenarioTestProbe DestroyTarget
    expect count(@ScenarioTestButton) == 0    # being destroyed already does not count
    step 1
    expect @ScenarioTestProbe.target == none

    pref set coins 5
    data fresh
    expect pref:coins == none

    load #1
    expect scene.active == "Game"
    expect count(@ScenarioTestProbe) == 0
    expect @Label.text == "kept"
    load Menu
    expect scene.index == 0

    now 2026-12-23T10:30:00
    expect time.now == "2026-12-23T10:30:00"
    log clear
    expect log not contains "Throw"
  )");
  EXPECT_EQ(r.output, "13 passed, 0 failed\n");
  // Ten frames from the timing part and one from the step after DestroyTarget. Loading scenes,
  // clearing data and setting the clock add none.
  EXPECT_EQ(frames, 11);
}

TEST_F(Scenario, ConsoleGoesOnAfterErrorsAndShowsValues) {
  std::istringstream in(
      "@ScenarioTestProbe.count\n"
      "bogus\n"
      "call @ScenarioTestProbe Sum 2 3\n"
      "expect 1 == 1\n"
      "fields @ScenarioTestProbe\n"
      "list objects\n"
      "quit\n"
      "expect 1 == 2\n");
  std::ostringstream out;
  ScenarioRunner runner(host, out);
  // Unlike a script, the console runs each line as it arrives, so the bad second line does not
  // hold back the rest. The error is remembered all the same and decides the final code, even
  // though the one expect passed.
  EXPECT_EQ(runner.RunRepl(in), ScenarioRunner::kMalformed) << "a line was in error";
  std::string text = out.str();
  // The first part joins the value 3 to the error of the next line, which fixes the order of the
  // output as well as its text. The lone 5 is what Sum 2 3 returned, printed because the console
  // shows the result of a call.
  for (const char* part :
       {"3\nstdin:2: error: unknown command bogus", "\n5\n", "  count: int = 3\n",
        "  target: reference to a game object = /Root/Child\n", "scene DontDestroyOnLoad\n",
        "  Keeper [Label]\n", "scene Menu (active)\n", "    Hidden [ScenarioTestProbe] (inactive)\n"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << text;
  EXPECT_TRUE(text.ends_with("1 passed, 0 failed\n")) << "nothing runs after quit:\n" << text;
}

TEST_F(Scenario, AScriptThatCannotBeReadIsMalformed) {
  std::ostringstream out;
  ScenarioRunner runner(host, out);
  // An unreadable script gets the malformed code and still prints a summary, so whatever reads the
  // last line finds one. The message has no line number, since no line was read.
  EXPECT_EQ(runner.RunFile("/nonexistent/missing.scn"), ScenarioRunner::kMalformed);
  EXPECT_EQ(out.str(),
            "/nonexistent/missing.scn: error: cannot read the script (check the path given to --script)\n"
            "0 passed, 0 failed\n");
  // A folder is a separate case from a missing file: on Linux it can be opened for reading and the
  // error appears at the first read, so checking the open alone would take it for an empty script
  // that passes.
  std::ostringstream folder;
  ScenarioRunner folderRunner(host, folder);
  EXPECT_EQ(folderRunner.RunFile(std::filesystem::temp_directory_path()), ScenarioRunner::kMalformed);
  EXPECT_NE(folder.str().find("cannot read the script"), std::string::npos) << folder.str();
}

TEST_F(Scenario, AByteOrderMarkIsNotPartOfTheFirstCommand) {
  std::ostringstream out;
  ScenarioRunner runner(host, out);
  // A hex escape takes in every hex digit that follows it. The s of step ends \xBF cleanly, but a
  // command beginning with a letter from a to f, such as expect, would be swallowed into the
  // escape unless the literal were split in two.
  EXPECT_EQ(runner.RunScript("\xEF\xBB\xBFstep 1\n", "bom.scn"), 0) << out.str();
}

// Thirty thousand nested count( calls are far beyond the limit of 4. The depth has to be checked
// on the way down, because a parser that recursed first and counted afterwards could run out of
// stack and take the whole test program with it.
TEST(ScenarioParser, DeeplyNestedReferencesFailWithoutRecursingAway) {
  std::string line = "expect ";
  for (int i = 0; i < 30000; ++i) line += "count(";
  line += "@ScenarioTestProbe";
  for (int i = 0; i < 30000; ++i) line += ")";
  line += " == 1";
  std::optional<ScenarioCommand> command;
  std::string error;
  EXPECT_FALSE(ScenarioParser::ParseLine(line, 1, command, error));
  // The error may repeat the line, which is over 200,000 characters long here, so a failure prints
  // just its beginning.
  EXPECT_NE(error.find("nested more than"), std::string::npos) << error.substr(0, 200);
}

}  // namespace
}  // namespace tps
