// The pick-up's hold takes the same time whatever the frame rate.
#include <gtest/gtest.h>

#include "mission/PlayerPickUpItemScript.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/ui/Image.h"

namespace tps {
namespace {

// Seconds of holding until the pick-up is collected, at `framesPerSecond`.
double HoldTime(int framesPerSecond) {
  World world;
  GameObject* item = world.CreateGameObject("item");
  auto* pickUp = item->AddComponent<PlayerPickUpItemScript>();
  pickUp->filler = world.CreateGameObject("bar")->AddComponent<Image>();
  pickUp->OnButtonDown();
  double held = 0;
  while (!pickUp->isComplete && held < 10) {
    world.Frame(1.0 / framesPerSecond);
    held += 1.0 / framesPerSecond;
  }
  return held;
}

TEST(PickUpHold, TakesTheSameTimeAtAnyFrameRate) {
  Log::SetEcho(false);
  const double expected = PlayerPickUpItemScript::kStepSeconds * PlayerPickUpItemScript::kStepsToFill;
  for (int fps : {20, 30, 60, 120}) {
    double held = HoldTime(fps);
    EXPECT_GE(held, expected - 1e-6) << fps << " frames a second";
    EXPECT_LE(held, expected + 1.0 / fps + 1e-6) << fps << " frames a second";
  }
}

}  // namespace
}  // namespace tps
