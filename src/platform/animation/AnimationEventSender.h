#pragma once
#include <string_view>

#include "platform/animation/AnimationEvent.h"

namespace tps {

class GameObject;

/// Delivers events and action reports by operation name to an object.
class AnimationEventSender {
 public:
  /// Calls `operation` (with `argument` unless it is none) on the first component of `target` that has
  /// an operation of that name taking that many arguments. False when no component has one; errors
  /// inside the call are logged with `context` and count as delivered.
  static bool Send(GameObject& target, std::string_view operation, const Value& argument,
                   std::string_view context);
  /// An event a clip fired.
  static bool Send(GameObject& target, const FiredEvent& fired);
};

}  // namespace tps
