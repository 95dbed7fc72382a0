#pragma once
#include <cstdint>

namespace tps {

/// The engine's clocks, advanced once a frame by the world.
struct Clock {
  double gameTime = 0;      // scaled seconds since start
  double realTime = 0;      // real seconds since start
  double fixedTime = 0;     // scaled seconds of fixed steps run
  double accumulator = 0;   // scaled seconds owed to fixed steps
  float timeScale = 1;
  float deltaTime = 0;          // scaled, this frame (the fixed step inside fixed steps)
  float unscaledDeltaTime = 0;  // real, this frame
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.f / 3.f;  // a long frame is cut to this before scaling
  int64_t frameCount = 0;
  bool inFixedStep = false;
};

}  // namespace tps
