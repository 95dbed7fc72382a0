// The capsule controller on physics sweeps: it lands on the floor, walks at its speed, slides along a
// wall without entering it, and a dead character takes no input; the game's movement hook hears
// every update.
#include <gtest/gtest.h>

#include "../testbed/KitTestFixture.h"
#include "../testbed/PhysicsTestScene.h"
#include "kit/CharacterMotor.h"
#include "platform/physics/Physics.h"

namespace tps {
namespace {

class KitMotorTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ShotResolver::ResetCaster();
    Physics::Start();
    PhysicsTestScene::Floor(world);
    health = Character("Player", 100, {0.f, 0.5f, 0.f});
    motor = health->gameObject().AddComponent<CharacterMotor>();
    motor->relativeToView = true;
  }
  void TearDown() override {
    Physics::Stop();
    KitTest::TearDown();
  }
  glm::vec3 Feet() const { return motor->transform().Position(); }
  Health* health = nullptr;
  CharacterMotor* motor = nullptr;
};

TEST_F(KitMotorTest, ItFallsOntoTheFloorAndWalksAtItsSpeed) {
  Run(1);
  EXPECT_TRUE(motor->isGrounded());
  EXPECT_NEAR(Feet().y, motor->skinWidth, 0.01f) << "standing on the floor's top, a skin above it";
  motor->SetMoveInput({0.f, 1.f});
  Run(1);
  EXPECT_NEAR(Feet().z, 3.f, 0.1f) << "walk speed 3";
  motor->SetRunning(true);
  Run(0.5);
  EXPECT_NEAR(Feet().z, 6.f, 0.1f) << "run speed 6";
  EXPECT_NEAR(Feet().y, motor->skinWidth, 0.01f);
  EXPECT_NEAR(motor->transform().EulerAngles().y, 0.f, 1.f) << "facing where it walks";
}

TEST_F(KitMotorTest, AWallStopsItAndItSlidesAlongIt) {
  // A wall across +z at z = 3 (its near face at 2.5).
  PhysicsTestScene::Box(world, "Wall", {0.f, 1.f, 3.f}, {30.f, 2.f, 1.f});
  Run(0.5);
  motor->viewYaw = 45;  // pushing diagonally: forward and to the right
  motor->SetMoveInput({0.f, 1.f});
  Run(3);
  EXPECT_LE(Feet().z, 2.5f - motor->radius + 0.01f) << "never inside the wall";
  EXPECT_GT(Feet().z, 2.5f - motor->radius - 0.05f) << "pressed against it";
  EXPECT_GT(Feet().x, 5.f) << "slid along it";
  EXPECT_TRUE(motor->hitSide());
}

TEST_F(KitMotorTest, ADeadCharacterTakesNoInputAndTheMovementHookHearsEveryUpdate) {
  std::vector<float> heard;
  CharacterMotor::AddMovementHook("run button",
                                  [&](CharacterMotor&, glm::vec2 input) { heard.push_back(input.y); });
  motor->SetMoveInput({0.f, 1.f});
  Frames(3);
  health->SetCurrentHealth(0);
  glm::vec3 at = Feet();
  Frames(30);
  EXPECT_NEAR(glm::length(glm::vec2(Feet().x - at.x, Feet().z - at.z)), 0.f, 1e-4f);
  ASSERT_EQ(heard.size(), 33u);
  EXPECT_EQ(heard.front(), 1.f);
  EXPECT_EQ(heard.back(), 0.f) << "the dead move nothing";
  CharacterMotor::MovementHooks().Clear();
}

}  // namespace
}  // namespace tps
