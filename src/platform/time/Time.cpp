#include "platform/time/Time.h"

#include "platform/device/Log.h"
#include "platform/time/Routine.h"

namespace tps {

Clock& Time::clock() {
  static Clock clock;
  return clock;
}

void Time::Reset() { clock() = Clock{}; }

void Time::SetTimeScale(float scale) {
  if (!(scale >= 0.f)) {
    Log::Warning("time: a time scale below 0 was asked for; using 0");
    scale = 0.f;
  }
  clock().timeScale = scale;
}

void Time::SetFixedDeltaTime(float seconds) {
  if (!(seconds >= 0.0001f)) {
    Log::Warning("time: the fixed step must be at least 0.0001 s; keeping the old one");
    return;
  }
  clock().fixedDeltaTime = seconds;
}

// Waits carry a small tolerance so that 3 frames of 1/60 s count as the 0.05 s they are meant to be.
detail::WaitAwaiter WaitSeconds(double seconds) {
  return {RoutineWait{RoutineWait::Kind::ScaledSeconds, Time::time() + seconds - 1e-9, {}}};
}

detail::WaitAwaiter WaitRealSeconds(double seconds) {
  return {RoutineWait{RoutineWait::Kind::RealSeconds, Time::realtimeSinceStartup() + seconds - 1e-9, {}}};
}

// The frame number is kept so a routine never resumes twice in the frame it waited in.
detail::WaitAwaiter NextFrame() {
  return {RoutineWait{RoutineWait::Kind::NextFrame, static_cast<double>(Time::frameCount()), {}}};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> condition) {
  return {RoutineWait{RoutineWait::Kind::Until, 0, std::move(condition)}};
}

}  // namespace tps
