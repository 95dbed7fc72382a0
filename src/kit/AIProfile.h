#pragma once
#include <chrono>

namespace tps {

/// Wall time spent in the bots' and AI player's thinking, summed while `enabled` (the arena bench
/// turns it on to split a frame's cost; off, it costs one test of a flag).
struct AIProfile {
  static inline bool enabled = false;
  static inline double seconds = 0;

  /// Adds the time from its making to its end to `seconds`.
  class Scope {
   public:
    Scope() : on_(enabled) {
      if (on_) start_ = std::chrono::steady_clock::now();
    }
    ~Scope() {
      if (on_) seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    bool on_;
    std::chrono::steady_clock::time_point start_;
  };
};

}  // namespace tps
