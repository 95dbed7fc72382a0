// Camera projections without a window: screen points, viewport points, rays and the main camera.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/render/Camera.h"
#include "platform/window/Screen.h"

namespace tps {
namespace {

class CameraProjectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Screen::SetSize({1280, 720}, {1280, 720});
  }
  void TearDown() override { Screen::SetSize({1280, 720}, {1280, 720}); }

  Camera* MakeCamera(glm::vec3 position, glm::vec3 eulerDegrees) {
    GameObject* object = world_.CreateGameObject("Camera");
    object->transform.localPosition = position;
    object->transform.SetEulerAngles(eulerDegrees);
    return object->AddComponent<Camera>();
  }

  World world_;
};

void ExpectNear(const glm::vec3& got, const glm::vec3& want, float tolerance) {
  EXPECT_NEAR(got.x, want.x, tolerance);
  EXPECT_NEAR(got.y, want.y, tolerance);
  EXPECT_NEAR(got.z, want.z, tolerance);
}

TEST_F(CameraProjectionTest, ScreenPointsHaveTheirOriginTopLeftAndDistanceAsDepth) {
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
  // Straight ahead is the centre; up and to the right is towards the top right corner.
  ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {640, 360, 10}, 1e-3f);
  const glm::vec3 upRight = camera->WorldToScreenPoint({1, 1, 10});
  EXPECT_GT(upRight.x, 640);
  EXPECT_LT(upRight.y, 360);
  // The top edge of a 60 degree view is 30 degrees up.
  ExpectNear(camera->WorldToViewportPoint({0, std::tan(glm::radians(30.f)) * 5, 5}), {0.5f, 0.f, 5}, 1e-4f);
  // A point behind the camera has a negative depth.
  EXPECT_LT(camera->WorldToScreenPoint({0, 0, -3}).z, 0);
}

TEST_F(CameraProjectionTest, ScreenToWorldUndoesWorldToScreenFromAnyPose) {
  struct Case {
    glm::vec3 position, euler, point;
  };
  const Case cases[] = {
      {{0, 0, 0}, {0, 0, 0}, {2, -1, 7}},
      {{3, 4, -10}, {16, 0, 0}, {0, 1, 4}},
      {{-5, 2, 8}, {-10, 135, 0}, {-12, 3, 0}},
      {{0, 30, 0}, {89, 0, 0}, {1, 0, 2}},
  };
  for (const Case& c : cases) {
    Camera* camera = MakeCamera(c.position, c.euler);
    const glm::vec3 screen = camera->WorldToScreenPoint(c.point);
    ExpectNear(camera->ScreenToWorldPoint(screen), c.point, 2e-3f);
    // The ray through that screen point passes through the world point.
    const Ray ray = camera->ScreenPointToRay({screen.x, screen.y});
    const glm::vec3 along = ray.origin + ray.direction * glm::dot(c.point - ray.origin, ray.direction);
    ExpectNear(along, c.point, 2e-3f);
  }
}

TEST_F(CameraProjectionTest, ProjectionFollowsTheScreenSize) {
  Camera* camera = MakeCamera({0, 0, 0}, {0, 0, 0});
  const glm::vec3 wide = camera->WorldToViewportPoint({2, 0, 10});
  Screen::SetSize({600, 800}, {1200, 1600});  // a portrait phone at twice the pixels
  const glm::vec3 tall = camera->WorldToViewportPoint({2, 0, 10});
  // The vertical field of view stays, so a narrower screen puts the same point further out.
  EXPECT_GT(tall.x, wide.x);
  ExpectNear(camera->WorldToScreenPoint({0, 0, 10}), {300, 400, 10}, 1e-3f);
  EXPECT_FLOAT_EQ(Screen::PixelScale(), 2.f);
}

TEST_F(CameraProjectionTest, MainCameraIsTheFlaggedOneThenTheTaggedOne) {
  Camera* first = MakeCamera({0, 0, 0}, {0, 0, 0});
  Camera* second = MakeCamera({0, 0, 0}, {0, 0, 0});
  first->isMain = false;
  EXPECT_EQ(Camera::Main(), second);
  second->isMain = false;
  EXPECT_EQ(Camera::Main(), first);  // none flagged: the first one alive
  second->gameObject().tag = "MainCamera";
  EXPECT_EQ(Camera::Main(), second);
  second->SetEnabled(false);
  EXPECT_EQ(Camera::Main(), first);
  world_.DestroyImmediate(&first->gameObject());
  EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
}  // namespace tps
