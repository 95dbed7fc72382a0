// Routines and delayed calls on scaled and real time, and how they end.
#include <gtest/gtest.h>

#include "../testbed/EngineProbes.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/time/Time.h"

namespace tps {
namespace {

class Routines : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::SetEcho(false);
    object = world.CreateGameObject("probe");
    probe = object->AddComponent<TimeProbe>();
    probe->interval = 0.05f;
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) world.Frame(1.0 / 60);
  }
  World world;
  GameObject* object = nullptr;
  TimeProbe* probe = nullptr;
};

TEST_F(Routines, ThreeFramesMakeFiftyMilliseconds) {
  probe->StartScaled();
  probe->StartReal();
  Frames(2);
  EXPECT_EQ(probe->scaledTicks, 0);
  Frames(1);
  EXPECT_EQ(probe->scaledTicks, 1);
  EXPECT_EQ(probe->realTicks, 1);
  Frames(27);
  EXPECT_EQ(probe->scaledTicks, 10);
  EXPECT_EQ(probe->realTicks, 10);
}

TEST_F(Routines, RealWaitsIgnoreATinyTimeScale) {
  Time::SetTimeScale(0.00001f);
  probe->StartScaled();
  probe->StartReal();
  // Sixty frames are one real second, so 20 ticks, but only 0.00001 s of scaled time.
  Frames(60);
  EXPECT_EQ(probe->realTicks, 20);
  EXPECT_EQ(probe->scaledTicks, 0);
  Time::SetTimeScale(1);
  Frames(3);
  EXPECT_EQ(probe->scaledTicks, 1);
}

TEST_F(Routines, EndWithDeactivationAndDestructionButNotWithDisable) {
  probe->StartReal();
  probe->SetEnabled(false);
  Frames(3);
  EXPECT_EQ(probe->realTicks, 1) << "a disabled behaviour's routines go on";
  object->SetActive(false);
  object->SetActive(true);
  // A routine still alive would tick twice more in these six frames, so activating the object
  // again does not bring it back.
  Frames(6);
  EXPECT_EQ(probe->realTicks, 1) << "deactivating the object ended the routine";
  probe->StartReal();
  EXPECT_EQ(world.Routines().Count(), 1u);
  world.Destroy(object);
  Frames(1);
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(Routines, StopByHandleAndStartOnInactiveObject) {
  RoutineHandle h = probe->StartRoutine(probe->CountReal());
  Frames(3);
  probe->StopRoutine(h);
  Frames(6);
  EXPECT_EQ(probe->realTicks, 1);
  object->SetActive(false);
  EXPECT_FALSE(probe->StartRoutine(probe->CountReal()));
  EXPECT_TRUE(Log::Contains("could not be started because /probe is inactive"));
}

TEST_F(Routines, AwaitingAnotherRoutineResumesWhenItEnds) {
  probe->StartNested();
  Frames(3);
  EXPECT_EQ(probe->scaledTicks, 1);
  EXPECT_FALSE(probe->finished);
  // The second tick and the end of the waiting routine both fall within these three frames, and
  // the count below shows that neither routine is left over.
  Frames(3);
  EXPECT_EQ(probe->scaledTicks, 2);
  EXPECT_TRUE(probe->finished);
  EXPECT_EQ(world.Routines().Count(), 0u);
}

TEST_F(Routines, DelayedCallsByNameRepeatAndCancel) {
  probe->interval = 0.5f;
  probe->PingLater();
  probe->PingRepeating();
  EXPECT_TRUE(probe->IsInvoking("Ping"));
  // Half a second brings the single call and the first repeat, hence 2; the next half second adds
  // one repeat.
  Frames(30);
  EXPECT_EQ(probe->pings, 2);
  Frames(30);
  EXPECT_EQ(probe->pings, 3) << "the single call does not repeat";
  probe->StopPinging();
  Frames(60);
  EXPECT_EQ(probe->pings, 3);
  EXPECT_FALSE(probe->IsInvoking());
}

TEST_F(Routines, DelayedCallOfAnUnknownNameIsLogged) {
  probe->Invoke("Pnig", 1);
  EXPECT_TRUE(Log::Contains("TimeProbe has no operation Pnig"));
  EXPECT_FALSE(probe->IsInvoking());
}

TEST_F(Routines, DelayedCallsWaitOnScaledTime) {
  probe->interval = 1;
  probe->PingLater();
  // The scale is set after the call was queued and still applies to it: 60 frames cover 0.5 s of
  // the 1 s delay, 120 cover all of it.
  Time::SetTimeScale(0.5f);
  Frames(60);
  EXPECT_EQ(probe->pings, 0);
  Frames(60);
  EXPECT_EQ(probe->pings, 1);
}

}  // namespace
}  // namespace tps
