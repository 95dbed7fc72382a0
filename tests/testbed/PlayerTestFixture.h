#pragma once
// The player's tests: physics on a floor, a character with a capsule, a motor and the controller, a
// third-person camera following it, and the actions it reads filled by the test. Presses (jump,
// reload, grenade, weapon slot and cycle, look) last one frame.
#include <gtest/gtest.h>

#include "KitTestFixture.h"
#include "PhysicsTestScene.h"
#include "kit/CharacterMotor.h"
#include "kit/ShooterPlayerController.h"
#include "kit/ThirdPersonCamera.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace tps {

class PlayerTest : public KitTest {
 protected:
  void SetUp() override {
    KitTest::SetUp();
    ShotResolver::ResetCaster();
    Physics::Start();
    PhysicsTestScene::Floor(world);
    health = Character("Player", 100, {0.f, 0.05f, 0.f});
    player = &health->gameObject();
    player->tag = "Player";
    capsule = player->AddComponent<CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 1.8f;
    capsule->center = {0.f, 0.9f, 0.f};
    motor = player->AddComponent<CharacterMotor>();
    controller = player->AddComponent<ShooterPlayerController>();
    controller->SetActionSource([this] {
      ShooterActions now = actions;
      actions.look = {0.f, 0.f};
      actions.jumpPressed = actions.reloadPressed = actions.grenadePressed = actions.firePressed = false;
      actions.weaponSlotPressed = -1;
      actions.weaponCycle = 0;
      return now;
    });
    GameObject* eye = world.CreateGameObject("MainCamera");
    eye->AddComponent<Camera>();
    view = eye->AddComponent<ThirdPersonCamera>();
    view->target = player;
    controller->camera = view;
    Frames(30);  // settle on the floor
    view->SetPitch(0);
  }
  void TearDown() override {
    Physics::Stop();
    KitTest::TearDown();
  }
  glm::vec3 Feet() const { return player->transform.Position(); }

  ShooterActions actions;
  Health* health = nullptr;
  GameObject* player = nullptr;
  CapsuleCollider* capsule = nullptr;
  CharacterMotor* motor = nullptr;
  ShooterPlayerController* controller = nullptr;
  ThirdPersonCamera* view = nullptr;
};

}  // namespace tps
