#pragma once
#include <string>

#include "platform/reflect/Value.h"

namespace tps {

/// A call a clip makes at a point of its time: the operation of that name (with one argument when the
/// event has one) on the first component of the animated object that has it.
struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string operation;
  Value argument;  // none, int, float or string
};

/// An event as it fires: which clip it came from, for messages.
struct FiredEvent {
  AnimationEvent event;
  std::string clip;
};

}  // namespace tps
