#pragma once
#include <cstddef>

namespace tps {

class AnimationPlayer;

/// The "animation" system of the world (phase AfterUpdate): once a frame every live animator and legacy
/// player, in the order they became live, moves on its time, writes its pose and sends the events it
/// passed. Headless and windowed runs do the same work, so state and events match frame for frame.
class AnimationSystem {
 public:
  /// Runs the system on the current world (again: replaces it).
  static void Start();
  /// Takes the system off the world it was started on.
  static void Stop();
  /// One animation frame (the system calls it; tests may too).
  static void Update();

  /// Players join while live (enabled, on an active object) and leave when they stop being so.
  static void Track(AnimationPlayer& player);
  static void Untrack(AnimationPlayer& player);
  static size_t trackedCount();
};

}  // namespace tps
