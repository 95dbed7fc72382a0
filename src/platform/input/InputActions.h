#pragma once
#include "platform/input/ShooterActions.h"

namespace tps {

/// Reads the shooter's actions from the raw input state with the current bindings.
class InputActions {
 public:
  /// The actions of this frame.
  static ShooterActions Read();
};

}  // namespace tps
