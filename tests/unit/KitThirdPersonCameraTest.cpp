// The over-the-shoulder camera: look input turns it at its speeds within the pitch limits, a wall
// between the pivot and the camera pulls it in at once and it eases back out, and aiming narrows the
// view and brings it closer.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "../testbed/PlayerTestFixture.h"
#include "platform/input/Input.h"

namespace tps {
namespace {

using KitThirdPersonCameraTest = PlayerTest;

TEST_F(KitThirdPersonCameraTest, LookTurnsAtTheSensitivityWithinThePitchLimits) {
  view->horizontalSpeed = 0.5f;
  view->verticalSpeed = 0.25f;
  actions.look = {60.f, 20.f};
  Frames(1);
  EXPECT_NEAR(view->yaw(), 30.f, 1e-4f);
  EXPECT_NEAR(view->pitch(), 5.f, 1e-4f) << "look y runs down as the mouse's: down lowers the view";
  actions.look = {0.f, 10000.f};
  Frames(1);
  EXPECT_EQ(view->pitch(), view->maxPitch);
  actions.look = {0.f, -10000.f};
  Frames(1);
  EXPECT_EQ(view->pitch(), view->minPitch);
  // Behind the player's right shoulder, looking the way of the view.
  view->SetPitch(0);
  view->SetYaw(0);
  view->Snap();  // looking up from below had the floor pull it in
  glm::vec3 local = view->transform().Position() - view->Pivot();
  EXPECT_NEAR(local.x, view->offset.x, 0.01f);
  EXPECT_NEAR(local.z, view->offset.z, 0.01f);
  EXPECT_NEAR(glm::dot(view->transform().Forward(), glm::vec3(0.f, 0.f, 1.f)), 1.f, 1e-4f);
}

TEST_F(KitThirdPersonCameraTest, TheMouseTurnsTheViewTheWayItMoves) {
  controller->SetActionSource({});  // the real input
  struct Case {
    glm::vec2 mouse;
    float yawSign, lookY;  // the view's turn right, and where the centre ray then points (up +)
  };
  for (const Case& c : {Case{{40.f, 0.f}, 1.f, 0.f}, Case{{-40.f, 0.f}, -1.f, 0.f},
                        Case{{0.f, 60.f}, 0.f, -1.f}, Case{{0.f, -60.f}, 0.f, 1.f}}) {
    view->SetYaw(0);
    view->SetPitch(0);
    Input::AddMouseDelta(c.mouse);
    Frames(1);
    Input::EndFrame();
    const std::string what =
        "mouse moved (" + std::to_string(c.mouse.x) + ", " + std::to_string(c.mouse.y) + ")";
    EXPECT_EQ(view->yaw() > 1.f ? 1.f : view->yaw() < -1.f ? -1.f : 0.f, c.yawSign) << what;
    float y = view->CentreRay().direction.y;
    EXPECT_EQ(y > 0.05f ? 1.f : y < -0.05f ? -1.f : 0.f, c.lookY) << what << ": screen down is down";
  }
}

TEST_F(KitThirdPersonCameraTest, WithItsTargetGoneTheCameraStaysPut) {
  glm::vec3 at = view->transform().Position();
  world.DestroyImmediate(player);
  Frames(10);
  EXPECT_EQ(view->transform().Position(), at);
}

TEST_F(KitThirdPersonCameraTest, AWallBehindThePlayerPullsTheCameraInAndItEasesBackOut) {
  float wanted = view->wantedDistance();
  EXPECT_NEAR(view->distance(), wanted, 1e-3f) << "nothing in the way";
  // A wall 1.5 m behind the player, across the camera's arm.
  GameObject* wall = PhysicsTestScene::Box(world, "Wall", {0.f, 1.f, -1.6f}, {10.f, 4.f, 0.2f});
  Frames(1);
  EXPECT_LT(view->distance(), 1.6f) << "pulled in front of the wall at once";
  EXPECT_GT(view->transform().Position().z, -1.5f + view->collisionRadius - 0.02f)
      << "the camera's sphere stays on the player's side";
  world.DestroyImmediate(wall);
  float pulled = view->distance();
  Frames(1);
  EXPECT_GT(view->distance(), pulled);
  EXPECT_LE(view->distance(), pulled + view->returnSpeed / 60.f + 1e-4f) << "it eases out, not jumps";
  Run(2);
  EXPECT_NEAR(view->distance(), wanted, 1e-3f);
}

TEST_F(KitThirdPersonCameraTest, AimingNarrowsTheViewAndComesCloser) {
  auto* lens = view->gameObject().GetComponent<Camera>();
  EXPECT_NEAR(lens->fieldOfView, view->fieldOfView, 1e-3f);
  actions.aimHeld = true;
  Frames(3);
  EXPECT_LT(lens->fieldOfView, view->fieldOfView) << "zooming in";
  EXPECT_GT(lens->fieldOfView, view->aimFieldOfView) << "eased, not at once";
  Run(1);
  EXPECT_NEAR(lens->fieldOfView, view->aimFieldOfView, 0.05f);
  EXPECT_NEAR(view->distance(), glm::length(view->aimOffset), 0.01f);
  actions.aimHeld = false;
  Run(1);
  EXPECT_NEAR(lens->fieldOfView, view->fieldOfView, 0.05f);
  EXPECT_NEAR(view->distance(), glm::length(view->offset), 0.01f);
}

}  // namespace
}  // namespace tps
