// The navigation test scene from its file: surface, sources and a route walker set up by reflected fields.
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "../testbed/NavigationRouteWalker.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshCache.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/Navigation.h"
#include "platform/scene/SceneManager.h"

namespace tps {
namespace {

namespace fs = std::filesystem;

// Loads the scene by name and lets its own components drive the walk, so the fields read from the
// file, the mesh build and the agent are tried together. The test only runs frames and watches.
TEST(NavigationScene, TheWalkerLapsTheRouteUpTheRampAndRoundTheObstacles) {
  Log::SetEcho(false);
  // The log is not cleared here, so errors are counted from this value on.
  const int errorsBefore = Log::ErrorCount();
  const fs::path cache = fs::temp_directory_path() / ("tps-nav-scene-" + std::to_string(getpid()));
  fs::remove_all(cache);
  NavMeshCache::SetFolder(cache);
  World world;
  Navigation::Start();
  SceneManager scenes(world, TPS_TEST_ASSETS_DIR);
  ASSERT_TRUE(scenes.ReadBuildList());
  ASSERT_TRUE(scenes.LoadSceneNow("NavTest"));
  auto* walker = FindObjectOfType<NavigationRouteWalker>();
  auto* agent = FindObjectOfType<NavMeshAgent>();
  ASSERT_TRUE(walker && agent);
  EXPECT_FLOAT_EQ(agent->speed, 4.f);
  ASSERT_EQ(walker->route.size(), 4u);

  float highest = 0.f;
  int frames = 0;
  // One minute of frames is the limit, so a walker that gets stuck fails the count below.
  for (; frames < 60 * 60 && walker->reached < 5; ++frames) {
    world.Frame(1.0 / 60);
    glm::vec3 p = agent->transform().Position();
    // The peak height is kept because the walker is down again by the end. About 1 m shows that it
    // really went over the ramp.
    highest = std::max(highest, p.y);
    // Never inside the wall or the pillar.
    EXPECT_FALSE(std::abs(p.x + 5.f) < 1.3f && std::abs(p.z) < 3.8f) << p.x << ", " << p.z;
    // The pillar stands at x = 0, z = -6, and the agent's centre has to stay 1.8 m away from its
    // middle.
    EXPECT_GT(glm::length(glm::vec2(p.x, p.z + 6.f)), 1.8f) << p.x << ", " << p.z;
  }
  EXPECT_EQ(walker->reached, 5);  // the first point again after a lap
  EXPECT_NEAR(highest, 1.f, 0.15f);
  EXPECT_TRUE(FindObjectOfType<NavMeshSurface>()->isBuilt());
  EXPECT_EQ(Log::ErrorCount(), errorsBefore);
  Navigation::Stop();
  NavMeshCache::SetFolder({});
  fs::remove_all(cache);
}

}  // namespace
}  // namespace tps
