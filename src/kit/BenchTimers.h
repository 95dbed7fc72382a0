#pragma once
#include <chrono>

#include "platform/core/World.h"

namespace tps {

/// The wall time of a benchmark's frames split the way the benches print it: the physics step and the
/// navigation update are swapped for timed copies of themselves, and the AI's share comes from
/// AIProfile, on while the timers live.
class BenchTimers {
 public:
  using Clock = std::chrono::steady_clock;

  /// Times `world`'s physics and navigation systems from now on.
  explicit BenchTimers(World& world);
  ~BenchTimers();
  BenchTimers(const BenchTimers&) = delete;
  BenchTimers& operator=(const BenchTimers&) = delete;

  double physics() const { return physics_; }
  double navigation() const { return navigation_; }
  double ai() const;

  static double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }
  /// The process's peak resident memory, MB.
  static double PeakResidentMegabytes();

 private:
  double physics_ = 0;
  double navigation_ = 0;
};

}  // namespace tps
