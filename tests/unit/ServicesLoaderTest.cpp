// The loading-screen loader: background read, a wait for the switch, and names it cannot load.
#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/LoadingScreenLoader.h"
#include "platform/time/Time.h"

namespace tps {
namespace {

// These tests start a load behind the loading screen, step frames, and check when the new scene
// takes over. Each step is a world frame followed by EndOfFrame, which is where the background
// read moves on and the switch happens. The loader keeps static state, so TearDown resets it for
// the next test.
class ServicesLoader : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    ASSERT_TRUE(scenes.ReadBuildList());
    ASSERT_TRUE(scenes.LoadSceneNow("SceneTestMain"));
  }
  void TearDown() override { LoadingScreenLoader::Reset(); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      world.Frame(1.0 / 60);
      scenes.EndOfFrame();
    }
  }
  World world;
  // The manager is declared after the world it is given, so it is also destroyed before it.
  SceneManager scenes{world, TPS_TEST_ASSETS_DIR};
};

TEST_F(ServicesLoader, LoadsBehindTheScreenAndSwitchesWhenAsked) {
  // The game may be paused when a load starts. Load has to set the time scale back to 1, which is
  // checked below.
  Time::SetTimeScale(0.f);
  ASSERT_TRUE(LoadingScreenLoader::Load("SceneTestOther"));
  EXPECT_TRUE(Log::Contains("loader: SceneTestOther"));
  EXPECT_EQ(Time::timeScale(), 1.f);
  EXPECT_FALSE(LoadingScreenLoader::Load("Small")) << "one load at a time";
  // Ten frames are more than the read needs, so the load is seen waiting at 0.9 for the switch.
  Frames(10);
  EXPECT_TRUE(LoadingScreenLoader::IsShowing());
  EXPECT_TRUE(LoadingScreenLoader::IsReady());
  EXPECT_FLOAT_EQ(LoadingScreenLoader::Progress(), 0.9f);
  EXPECT_EQ(scenes.ActiveSceneName(), "SceneTestMain") << "no switch before it is asked for";
  LoadingScreenLoader::SwitchWhenReady();
  Frames(1);
  EXPECT_EQ(scenes.ActiveSceneName(), "SceneTestOther");
  EXPECT_FALSE(LoadingScreenLoader::IsShowing());
  EXPECT_FLOAT_EQ(LoadingScreenLoader::Progress(), 1.f);

  // The second argument asks for the switch in advance, so no SwitchWhenReady call follows.
  ASSERT_TRUE(LoadingScreenLoader::Load("SceneTestMain", true));
  Frames(3);
  EXPECT_EQ(scenes.ActiveSceneName(), "SceneTestMain") << "asked to switch as soon as it is read";
}

TEST_F(ServicesLoader, NamesItCannotLoadFail) {
  // The first name is not in the build list, while the second is listed but its file has an error.
  // Both make Load return false at once, and the screen stays hidden.
  for (const char* name : {"NoSuchScene", "SceneTestBroken"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(LoadingScreenLoader::Load(name));
    EXPECT_TRUE(LoadingScreenLoader::Failed());
    EXPECT_FALSE(LoadingScreenLoader::IsShowing());
  }
  EXPECT_TRUE(Log::Contains("scene: \"NoSuchScene\" is not in the build list"));
  EXPECT_EQ(scenes.ActiveSceneName(), "SceneTestMain");
}

}  // namespace
}  // namespace tps
