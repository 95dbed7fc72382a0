#pragma once
#include "platform/input/ShooterActions.h"

namespace tps {

/// The shooter's actions from the connected gamepads (every pad counts): left stick moves, right stick
/// looks at up to kLookSpeed look units a second, right trigger fires, left trigger aims; South jumps,
/// East crouches (held), West reloads, right shoulder throws a grenade, North / d-pad right and left
/// shoulder / d-pad left change weapons, Start pauses, a click of the left stick runs until the stick
/// comes back to the centre.
class GamepadActions {
 public:
  /// Adds this frame's pad actions to `actions`; `deltaTime` is the frame's real seconds.
  static void AddTo(ShooterActions& actions, float deltaTime);
  /// Forgets the run toggle (tests, a new world).
  static void Reset();

  /// Look units a second with the right stick pushed all the way.
  static constexpr float kLookSpeed = 900.f;
  /// How far a trigger goes down before it counts as pulled.
  static constexpr float kTriggerPull = 0.5f;
};

}  // namespace tps
