// The helicopter arrival that opens level 5 of every environment, as the game plays it: from the first
// second of its flight until it has landed and stands, the helicopter's cabin is inside the picture of
// the camera the window draws from. (It used to fly in from behind the camera in some places, so the
// picture showed only its shadow.)
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "launch/SoloMissionOpener.h"
#include "platform/app/App.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/render/Camera.h"

namespace tps {
namespace {

class HeliArrivalView : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    dir_ = std::filesystem::temp_directory_path() /
           ("tps-heli-view-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam()));
    options_.headless = true;
    options_.dataDir = dir_.string();
    options_.assetsDir = TPS_ASSETS_DIR;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
  Options options_;
};

TEST_P(HeliArrivalView, TheHelicopterIsInThePictureFromItsFlightToItsLanding) {
  const int environment = GetParam();
  App app(options_);
  ASSERT_TRUE(app.Boot());
  ASSERT_TRUE(SoloMissionOpener::Open(app, environment, 5));
  const std::string arrival = "/Env" + std::to_string(environment) + "Placement/Level5/HeliArrival";
  const GameObject* cabin = app.world().FindByPath(arrival + "/Approach/Helicopter/Cabin");
  const GameObject* eye = app.world().FindByPath(arrival + "/HeliCamera");
  ASSERT_NE(cabin, nullptr);
  ASSERT_NE(eye, nullptr);
  // It flies in for 6 s and stands for 3.5 s; the first second is the camera finding it.
  constexpr int kFramesPerSecond = 60;
  for (int frame = 1; frame <= 9 * kFramesPerSecond; ++frame) {
    app.StepFrame();
    if (frame < kFramesPerSecond || frame % 15 != 0) continue;
    const Camera* main = Camera::Main();
    ASSERT_NE(main, nullptr);
    ASSERT_EQ(&main->gameObject(), eye) << "at frame " << frame;
    const glm::vec3 seen = main->WorldToViewportPoint(cabin->transform.Position());
    EXPECT_TRUE(seen.z > 0.f && seen.x > 0.f && seen.x < 1.f && seen.y > 0.f && seen.y < 1.f)
        << "environment " << environment << ", frame " << frame << ": the cabin is at (" << seen.x << ", "
        << seen.y << ") of the picture, " << seen.z << " m ahead";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryEnvironment, HeliArrivalView, ::testing::Range(1, 8));

}  // namespace
}  // namespace tps
