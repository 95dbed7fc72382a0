#pragma once
#include "platform/input/ShooterActions.h"

namespace tps {

/// Reads the shooter's actions from the raw input state: the keyboard and mouse through the current
/// InputBindings, every gamepad (GamepadActions) and the shown touch controls (TouchControls), merged.
/// Reading twice in a frame gives the same actions.
class InputActions {
 public:
  /// The actions of this frame.
  static ShooterActions Read();
};

}  // namespace tps
