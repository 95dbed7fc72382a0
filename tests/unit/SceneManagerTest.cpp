// Scene loading by name from the build list: queued, immediate and background loads, and templates.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "../testbed/SceneTestTypes.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/scene/SceneManager.h"

namespace tps {
namespace {

// Loads scenes and templates by name through a SceneManager and checks what each kind of load
// leaves in the World. LoadSceneNow switches scenes during the call, while queued and background
// loads move on only in EndOfFrame, which the tests call by hand to step through them. The build
// list has to be read before any load, so SetUp does that first. SceneTestHooks::count shows which
// loads started components, and refused loads are checked by the active scene staying as it was.
class SceneLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    SceneTestHooks::count = 0;
    // A fatal failure here keeps the test body from running, so no test goes on with an unread
    // build list.
    ASSERT_TRUE(scenes.ReadBuildList());
  }
  // Declared before the manager that is constructed from it: members are built in this order and
  // destroyed in reverse, so the world outlives the manager.
  World world;
  SceneManager scenes{world, TPS_TEST_ASSETS_DIR};
};

TEST_F(SceneLoading, NamesOutsideTheBuildListLoadNothing) {
  // Something must be active first, or the check at the end could not show that the refused loads
  // left it alone.
  ASSERT_TRUE(scenes.LoadSceneNow("SceneTestOther"));
  // Names are compared as listed, not resolved as paths: the last two spell out SceneTestMain,
  // which loads under its plain name, and are still refused.
  for (const char* name : {"Foo", "../scenes/SceneTestMain", "SceneTestMain.json"}) {
    SCOPED_TRACE(name);
    Log::Clear();
    EXPECT_FALSE(scenes.LoadSceneNow(name));
    EXPECT_TRUE(
        Log::Contains("scene: \"" + std::string(name) + "\" is not in the build list; nothing was loaded"));
    // An unlisted name gives no handle at all; a listed scene whose file is broken gives one that
    // later reports failure.
    EXPECT_EQ(scenes.LoadSceneAsync(name), nullptr);
  }
  scenes.LoadScene(700);
  // The log is read only after the frame has ended, so the check holds whether the bad index is
  // reported when queued or when carried out.
  scenes.EndOfFrame();
  EXPECT_TRUE(Log::Contains("scene: build index 700 is not in the build list (it has "));
  EXPECT_EQ(scenes.ActiveSceneName(), "SceneTestOther");
  EXPECT_EQ(scenes.LoadTemplate("../templates/SceneTestEnemy"), nullptr);
  EXPECT_TRUE(Log::Contains("bad template name \"../templates/SceneTestEnemy\""));
  EXPECT_EQ(scenes.LoadTemplate("SceneTestEnemi"), nullptr);
  EXPECT_TRUE(
      Log::Contains("templates/SceneTestEnemi.json does not exist (did you mean \"SceneTestEnemy\"?)"));
  // A name the system cannot even look up (longer than a file name may be) is missing, not a crash.
  const std::string tooLong(5000, 'E');
  EXPECT_EQ(scenes.LoadTemplate(tooLong), nullptr);
  EXPECT_TRUE(Log::Contains(".json does not exist"));
}

TEST_F(SceneLoading, BadBuildListEntriesAreErrors) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("tps-scene-test-" + std::to_string(getpid()));
  std::filesystem::create_directories(root / "scenes");
  // The stream is a temporary, closed at the end of the statement, so the text is on file before
  // the manager reads it.
  std::ofstream(root / "scenes" / "Ok.json") << R"({"objects": []})";
  std::ofstream(root / "scenes" / "build.json") << R"({"scenes": ["Ok", "../Ok", "a/b", "Gone", "Ok"]})";
  SceneManager other(world, root);
  EXPECT_FALSE(other.ReadBuildList());
  // One bad entry empties the whole list, even though the first "Ok" is valid.
  EXPECT_TRUE(other.BuildList().empty());
  const std::vector<std::string>& errors = other.LastErrors();
  ASSERT_EQ(errors.size(), 4u);
  // rfind with position 0 matches only at the start, so this fixes the beginning of the message
  // and leaves its ending free.
  EXPECT_EQ(errors[0].rfind("scenes/build.json: /scenes/1: bad scene name \"../Ok\"", 0), 0u) << errors[0];
  EXPECT_EQ(errors[1].rfind("scenes/build.json: /scenes/2: bad scene name \"a/b\"", 0), 0u) << errors[1];
  EXPECT_EQ(
      errors[2],
      "scenes/build.json: /scenes/3: scenes/Gone.json does not exist (add the file or remove the entry)");
  EXPECT_EQ(errors[3], "scenes/build.json: /scenes/4: \"Ok\" is listed twice (keep one)");
  std::filesystem::remove_all(root);
}

// Gives each test a temporary folder with one good scene and one whose JSON breaks off. The build
// list and the manager are left to the tests, because the list must be written before a manager
// can read it.
class StartScenes : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    std::filesystem::create_directories(root / "scenes");
    Write("Ok", R"({"objects": [{"name": "First"}]})");
    Write("Bad", R"({"objects": [)");
  }
  // Runs even when an ASSERT ends the test early, so the folder does not stay behind.
  void TearDown() override { std::filesystem::remove_all(root); }
  // Takes the bare scene name and adds the extension. Writing a name again replaces the old text,
  // which the test of reloading uses.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(root / "scenes" / (name + ".json")) << text;
  }
  std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("tps-start-scenes-" + std::to_string(getpid()));
  World world;
};

TEST_F(StartScenes, TheListReadAtStartNamesScenesOfTheBuildList) {
  const struct {
    const char* list;
    std::vector<std::string> errors;
  } cases[] = {
      {R"("Ok")", {"scenes/build.json: /readAtStart: expected a list of scene names, got \"Ok\""}},
      {R"(["Ok", "Gone", 3])",
       {"scenes/build.json: /readAtStart/1: \"Gone\" is not in \"scenes\" (list it there, or remove it here)",
        "scenes/build.json: /readAtStart/2: 3 is not in \"scenes\" (list it there, or remove it here)"}},
  };
  // The list text is pasted in as raw JSON, so a case can hold something that is no list. A new
  // manager for each case keeps errors from carrying over, and the whole vector is compared, so an
  // extra error fails too.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    std::ofstream(root / "scenes" / "build.json")
        << R"({"scenes": ["Ok", "Bad"], "readAtStart": )" << c.list << "}";
    SceneManager scenes(world, root);
    EXPECT_FALSE(scenes.ReadBuildList());
    EXPECT_EQ(scenes.LastErrors(), c.errors);
  }
}

TEST_F(StartScenes, AStartSceneReadAheadLoadsAsItWouldHaveAndOnlyOnce) {
  std::ofstream(root / "scenes" / "build.json")
      << R"({"scenes": ["Ok", "Bad"], "readAtStart": ["Ok", "Bad"]})";
  SceneManager scenes(world, root);
  ASSERT_TRUE(scenes.ReadBuildList());
  scenes.ReadStartScenesAhead();
  // The broken file was read ahead without stopping anything; its failure comes out here, from the
  // load, with the usual file prefix.
  EXPECT_FALSE(scenes.LoadSceneNow("Bad"));
  ASSERT_FALSE(scenes.LastErrors().empty());
  EXPECT_EQ(scenes.LastErrors()[0].rfind("scenes/Bad.json: ", 0), 0u) << scenes.LastErrors()[0];
  ASSERT_TRUE(scenes.LoadSceneNow("Ok"));
  EXPECT_NE(world.FindByPath("First"), nullptr);
  // Loaded again later, the scene is read from its file as it is then.
  Write("Ok", R"({"objects": [{"name": "Second"}]})");
  // Finding "Second" shows that the text read ahead was used up by the first load and not kept as
  // a cache.
  ASSERT_TRUE(scenes.LoadSceneNow("Ok"));
  EXPECT_NE(world.FindByPath("Second"), nullptr);
}

TEST_F(SceneLoading, LoadReplacesTheSceneButKeepsPersistentObjectsAndBadFilesChangeNothing) {
  ASSERT_TRUE(scenes.LoadSceneNow("SceneTestMain"));
  EXPECT_EQ(scenes.ActiveSceneName(), "SceneTestMain");
  EXPECT_EQ(scenes.ActiveSceneBuildIndex(), 0);
  // This kind of reference turns false once its object is destroyed, so it can still be tested
  // after the next load, when a raw pointer would dangle.
  GameObjectRef hud = world.FindByPath("/HUD");
  ASSERT_TRUE(hud);
  auto* probe = hud->GetComponent<SceneTestProbe>();
  EXPECT_EQ(probe->prefab.Get(), scenes.LoadTemplate("SceneTestEnemy")) << "templates load with the scene";
  EXPECT_EQ(probe->caption.Get(), world.FindByPath("/HUD/Title")->GetComponent<SceneTestBigLabel>());
  EXPECT_EQ(SceneTestHooks::count, 4) << "probe and title created and activated; pause is inactive";
  GameObject* keeper = world.CreateGameObject("Keeper");
  // Must come before the next load, which destroys the objects of the scene it replaces.
  DontDestroyOnLoad(keeper);
  GameObjectRef keeperRef(keeper);

  ASSERT_TRUE(scenes.LoadSceneNow(1));
  EXPECT_EQ(scenes.ActiveSceneName(), "SceneTestOther");
  EXPECT_FALSE(hud) << "the old scene is gone";
  EXPECT_TRUE(keeperRef);
  EXPECT_NE(world.FindByPath("/Other"), nullptr);

  // Compared again after the broken load: an equal count means that no component of the broken
  // scene was started.
  int hooks = SceneTestHooks::count;
  Log::Clear();
  EXPECT_FALSE(scenes.LoadSceneNow("SceneTestBroken"));
  EXPECT_EQ(scenes.ActiveSceneName(), "SceneTestOther");
  EXPECT_NE(world.FindByPath("/Other"), nullptr);
  EXPECT_EQ(SceneTestHooks::count, hooks);
  ASSERT_FALSE(scenes.LastErrors().empty());
  EXPECT_EQ(scenes.LastErrors()[0],
            "scenes/SceneTestBroken.json: /objects/0/components/0/fields/flag: expected bool, got 12 (write "
            "true or "
            "false)");
  EXPECT_TRUE(Log::Contains(scenes.LastErrors()[0]));
}

TEST_F(SceneLoading, QueuedLoadHappensAtTheEndOfTheFrame) {
  ASSERT_TRUE(scenes.LoadSceneNow("SceneTestOther"));
  scenes.LoadScene("SceneTestMain");
  // Running a frame does not carry out the queued load; only EndOfFrame does, so objects are not
  // replaced while the frame is still using them.
  world.Frame(1.0 / 60);
  EXPECT_EQ(scenes.ActiveSceneName(), "SceneTestOther");
  scenes.EndOfFrame();
  EXPECT_EQ(scenes.ActiveSceneName(), "SceneTestMain");
  scenes.EndOfFrame();
  EXPECT_EQ(world.Scenes().size(), 2u) << "loaded once";
}

TEST_F(SceneLoading, AScenePassedThroughAsItStartsNeverStaysAFrameAndALoopOfThemEnds) {
  // SceneTestPassOn asks for "next" when activated; the two pass scenes ask for each other.
  ASSERT_TRUE(scenes.LoadSceneNow("SceneTestOther"));
  scenes.LoadScene("SceneTestPassA");
  // Reset after the first load, so that only the pass scenes are counted.
  SceneTestHooks::count = 0;
  scenes.EndOfFrame();
  EXPECT_EQ(SceneTestHooks::count, 4) << "A, B, A, B started in the one frame, then the loop is cut";
  EXPECT_EQ(scenes.ActiveSceneName(), "SceneTestPassB");
  scenes.EndOfFrame();
  // The last request, B asking for A, is kept when the loop is cut. The next call starts A, B, A,
  // B again, taking the count from 4 to 8.
  EXPECT_EQ(SceneTestHooks::count, 8) << "the rest waits for the next frame";
}

TEST_F(SceneLoading, BackgroundLoadClimbsAndWaitsForActivation) {
  ASSERT_TRUE(scenes.LoadSceneNow("SceneTestOther"));
  std::shared_ptr<AsyncLoad> load = scenes.LoadSceneAsync("SceneTestMain");
  ASSERT_NE(load, nullptr);
  // Set before the first EndOfFrame, so the load cannot activate in any of the steps below.
  load->allowSceneActivation = false;
  std::vector<float> seen;
  for (int frame = 0; frame < 4; ++frame) {
    scenes.EndOfFrame();
    seen.push_back(load->progress());
  }
  // Each call adds one step until 0.9, where the load waits for permission; the fourth call
  // therefore changes nothing. The floats are compared exactly, so rounding drift would fail.
  EXPECT_EQ(seen, (std::vector<float>{0.3f, 0.6f, 0.9f, 0.9f}));
  EXPECT_FALSE(load->isDone());
  EXPECT_EQ(scenes.ActiveSceneName(), "SceneTestOther");
  load->allowSceneActivation = true;
  scenes.EndOfFrame();
  EXPECT_TRUE(load->isDone());
  EXPECT_FALSE(load->failed());
  EXPECT_EQ(load->progress(), 1.f);
  EXPECT_EQ(scenes.ActiveSceneName(), "SceneTestMain");

  std::shared_ptr<AsyncLoad> bad = scenes.LoadSceneAsync("SceneTestBroken");
  ASSERT_NE(bad, nullptr);
  scenes.EndOfFrame();
  EXPECT_TRUE(bad->failed());
  // A failed load also counts as done, so code that waits for isDone does not wait forever.
  EXPECT_TRUE(bad->isDone());
  EXPECT_EQ(scenes.ActiveSceneName(), "SceneTestMain");
}

TEST_F(SceneLoading, TemplatesLoadOnceNeverRunAndCopyLive) {
  GameObject* enemy = scenes.LoadTemplate("SceneTestEnemy");
  ASSERT_NE(enemy, nullptr);
  // The same pointer comes back, so a template is built once and shared by whoever asks for it.
  EXPECT_EQ(scenes.LoadTemplate("SceneTestEnemy"), enemy);
  EXPECT_EQ(enemy->scene(), &world.TemplateScene());
  EXPECT_EQ(scenes.TemplateNameOf(*enemy), "SceneTestEnemy");
  EXPECT_FALSE(enemy->activeInHierarchy());
  EXPECT_EQ(SceneTestHooks::count, 0);

  ASSERT_TRUE(scenes.LoadSceneNow("SceneTestOther"));
  // Loading the scene may have run hooks of its own. From zero, the four counted at the end all
  // come from the copy.
  SceneTestHooks::count = 0;
  GameObject* copy = Instantiate(*enemy);
  EXPECT_EQ(copy->scene(), world.ActiveScene());
  EXPECT_EQ(copy->tag, "Enemy");
  EXPECT_EQ(copy->transform.localScale, glm::vec3(2.f));
  auto* probe = copy->GetComponent<SceneTestProbe>();
  EXPECT_EQ(probe->target.Get(), copy->Find("Gun")) << "references inside the template point into the copy";
  ASSERT_EQ(probe->captions.size(), 1u);
  EXPECT_EQ(probe->captions[0].Get(), copy->Find("Gun")->GetComponent<SceneTestLabel>());
  EXPECT_EQ(SceneTestHooks::count, 4);
}

}  // namespace
}  // namespace tps
