// The player's legs: walking and running along the camera's heading while facing it (any heading), crouching
// on a lower capsule that only stands up with room overhead, jumping and landing, and never passing through a
// wall however fast.
#include <gtest/gtest.h>

#include "../testbed/PlayerTestFixture.h"

namespace tps {
namespace {

using KitPlayerMoveTest = PlayerTest;

TEST_F(KitPlayerMoveTest, ItWalksAndRunsAlongTheCameraHeadingAndFacesIt) {
  view->SetYaw(90);
  actions.move = {0.f, 1.f};
  glm::vec3 from = Feet();
  Run(1);
  EXPECT_NEAR(Feet().x - from.x, motor->walkSpeed, 0.15f) << "forward is the camera's +x";
  EXPECT_NEAR(Feet().z - from.z, 0.f, 1e-3f);
  EXPECT_NEAR(player->transform.EulerAngles().y, 90.f, 0.5f) << "facing the camera's way";
  actions.run = true;
  from = Feet();
  Run(1);
  EXPECT_NEAR(Feet().x - from.x, motor->runSpeed, 0.15f);
  // Strafing keeps the face to the camera.
  actions = ShooterActions{};
  actions.move = {1.f, 0.f};
  from = Feet();
  Run(0.5);
  EXPECT_NEAR(Feet().z - from.z, -0.5f * motor->walkSpeed, 0.1f) << "right of a +x heading is -z";
  EXPECT_NEAR(player->transform.EulerAngles().y, 90.f, 0.5f);
  // Past a quarter turn it still turns all the way (its Euler y reads 150 as 30).
  actions = ShooterActions{};
  view->SetYaw(150);
  Run(2);
  EXPECT_NEAR(player->transform.Heading(), 150.f, 0.5f) << "facing the camera's way";
  view->SetYaw(-120);
  Run(2);
  EXPECT_NEAR(player->transform.Heading(), -120.f, 0.5f);
}

TEST_F(KitPlayerMoveTest, CrouchingLowersTheCapsuleAndItStandsOnlyWithRoomOverhead) {
  actions.crouchHeld = true;
  actions.move = {0.f, 1.f};
  actions.run = true;
  glm::vec3 from = Feet();
  Run(1);
  EXPECT_TRUE(controller->isCrouching());
  EXPECT_FLOAT_EQ(motor->height, controller->crouchHeight);
  EXPECT_NEAR(capsule->height, 1.1f, 1e-4f);
  EXPECT_NEAR(capsule->center.y, 0.55f, 1e-4f) << "the capsule's bottom stays at the feet";
  EXPECT_NEAR(Feet().z - from.z, motor->walkSpeed * controller->crouchSpeedScale, 0.15f)
      << "crouched it creeps, run held or not";

  // Under a low slab (bottom at 1.4 m) it cannot stand up.
  actions.move = {0.f, 0.f};
  GameObject* slab =
      PhysicsTestScene::Box(world, "Slab", Feet() + glm::vec3(0.f, 1.6f, 0.f), {3.f, 0.4f, 3.f});
  actions.crouchHeld = false;
  Frames(5);
  EXPECT_TRUE(controller->isCrouching()) << "no room to stand";
  world.DestroyImmediate(slab);
  Frames(2);
  EXPECT_FALSE(controller->isCrouching());
  EXPECT_FLOAT_EQ(motor->height, 1.8f);
  EXPECT_NEAR(capsule->height, 1.8f, 1e-4f);
}

TEST_F(KitPlayerMoveTest, ItJumpsAndLands) {
  float ground = Feet().y;
  actions.jumpPressed = true;
  float peak = ground;
  bool left = false;
  for (int i = 0; i < 90; ++i) {
    Frames(1);
    peak = std::max(peak, Feet().y);
    left = left || !motor->isGrounded();
  }
  EXPECT_TRUE(left);
  // v²/2g with jump speed 5: 1.27 m.
  EXPECT_NEAR(peak - ground, 1.27f, 0.1f);
  EXPECT_TRUE(motor->isGrounded()) << "landed again";
  EXPECT_NEAR(Feet().y, ground, 0.01f);
}

TEST_F(KitPlayerMoveTest, AtHighSpeedItStillStopsAtAWall) {
  // A thin wall 5 m ahead; 120 m/s moves 2 m a frame, more than the wall is thick.
  PhysicsTestScene::Box(world, "Wall", {0.f, 1.f, 5.f}, {10.f, 2.f, 0.1f});
  motor->runSpeed = 120;
  actions.move = {0.f, 1.f};
  actions.run = true;
  Run(1);
  EXPECT_LT(Feet().z, 4.95f - motor->radius + 0.01f) << "on the near side of the wall";
  EXPECT_GT(Feet().z, 4.95f - motor->radius - 0.1f) << "pressed against it";
}

}  // namespace
}  // namespace tps
