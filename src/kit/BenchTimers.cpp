/*
 * Registers physics and navigation systems that add each call's wall time to running totals; the
 * AI's share is read from the AIProfile counter instead. The lambdas capture this object by
 * pointer, so it has to outlive every step the world takes with them.
 */
#include "kit/BenchTimers.h"

#include <sys/resource.h>

#include "kit/AIProfile.h"
#include "platform/navigation/Navigation.h"
#include "platform/physics/Physics.h"
#include "platform/time/Time.h"

namespace tps {

BenchTimers::BenchTimers(World& world) {
  if (Physics::IsRunning())
    world.AddSystem(World::Phase::FixedStep, "physics", [this] {
      Clock::time_point t = Clock::now();
      Physics::Simulate(Time::fixedDeltaTime());
      physics_ += Seconds(Clock::now() - t);
    });
  world.AddSystem(World::Phase::AfterUpdate, "navigation", [this, &world] {
    Clock::time_point t = Clock::now();
    Navigation::Update(world, Time::deltaTime());
    navigation_ += Seconds(Clock::now() - t);
  });
  AIProfile::enabled = true;
  // The counter is static, so it restarts here to leave out seconds gathered before these timers.
  AIProfile::seconds = 0;
}

BenchTimers::~BenchTimers() {
  AIProfile::enabled = false;
}

double BenchTimers::ai() const {
  return AIProfile::seconds;
}

double BenchTimers::PeakResidentMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace tps
