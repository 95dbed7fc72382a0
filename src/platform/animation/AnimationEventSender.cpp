/*
 * Finds the receiver of a named call by walking the target's components in order and stopping at
 * the first match. The overload for fired events builds the log context and passes on to the
 * general one.
 */
#include "platform/animation/AnimationEventSender.h"

#include <string>
#include <vector>

#include "platform/core/World.h"

namespace tps {

bool AnimationEventSender::Send(GameObject& target, std::string_view operation, const Value& argument,
                                std::string_view context) {
  std::vector<Value> arguments;
  if (!argument.IsNone()) arguments.push_back(argument);
  int count = static_cast<int>(arguments.size());
  for (const auto& component : target.components()) {
    // The count is 0 or 1, so an operation of the same name with another number of arguments is
    // passed over.
    if (!component->Type().FindOperation(operation, count)) continue;
    World::Current().CallOperation(*component, operation, arguments, context);
    return true;
  }
  return false;
}

bool AnimationEventSender::Send(GameObject& target, const FiredEvent& fired) {
  std::string context =
      "animation event " + fired.event.operation + " of clip \"" + fired.clip + "\" on " + target.Path();
  return Send(target, fired.event.operation, fired.event.argument, context);
}

}  // namespace tps
