#pragma once
// Calls the trigger and contact hooks of the behaviours on both sides of a pair. Internal.
#include <vector>

#include "platform/physics/ContactTracker.h"

namespace tps {

class PhysicsMessenger {
 public:
  /// The enter of an overlap, to the behaviours of one side.
  static void TriggerEnter(const TriggerPair& pair, bool firstSide);
  /// Its exit, to the sides that were told of the enter (lower serial first).
  static void TriggerExit(const TriggerPair& pair);
  static void CollisionEnter(const ContactEvent& contact);
};

}  // namespace tps
