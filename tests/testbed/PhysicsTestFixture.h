#pragma once
// The world the physics unit tests run in: physics started on a fresh world, the probe journal empty.
#include <gtest/gtest.h>

#include "PhysicsTestProbe.h"
#include "PhysicsTestScene.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/physics/Physics.h"

namespace tps {

class PhysicsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    Log::Clear();
    PhysicsTestProbe::Journal().clear();
    Physics::Start();
  }
  void TearDown() override { Physics::Stop(); }

  static std::vector<std::string> Journal() { return PhysicsTestProbe::Journal(); }

  World world;
};

}  // namespace tps
