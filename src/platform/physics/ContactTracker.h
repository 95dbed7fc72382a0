#pragma once
// Finds, after each step, which trigger pairs began and ended overlapping and which solid pairs began
// touching, from Bullet's contact manifolds. Pairs are kept sorted by the serials of their two Bullet
// objects, so the events come out in the same order on every run. Internal.
#include <compare>
#include <cstdint>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/vec3.hpp>

#include "platform/core/Ref.h"

namespace tps {

class Collider;
class PairFilter;
class Rigidbody;

/// Two Bullet objects by serial, the lower first.
struct ContactPairKey {
  uint64_t a = 0;
  uint64_t b = 0;
  friend auto operator<=>(const ContactPairKey&, const ContactPairKey&) = default;
  bool Has(uint64_t serial) const { return a == serial || b == serial; }
};

/// A trigger overlap. `first` is the collider on the Bullet object with the lower serial.
struct TriggerPair {
  ContactPairKey key;
  Ref<Collider> first;
  Ref<Collider> second;
  /// Which sides were told of the enter, and so are owed an exit.
  bool toldFirst = false;
  bool toldSecond = false;
};

/// A new contact between solids, with what both sides need to hear of it.
struct ContactEvent {
  ContactPairKey key;
  Ref<Collider> first;
  Ref<Collider> second;
  glm::vec3 point{0.f};
  glm::vec3 normalOnFirst{0.f};  // from second towards first
  glm::vec3 firstVelocity{0.f};
  glm::vec3 secondVelocity{0.f};
  float impulse = 0.f;
};

class ContactTracker {
 public:
  struct StepEvents {
    std::vector<TriggerPair> exits;
    std::vector<TriggerPair> enters;
    std::vector<ContactEvent> contacts;
  };

  /// Reads the manifolds left by a step.
  StepEvents Collect(btCollisionDispatcher& dispatcher, const PairFilter& filter);
  /// The overlap with that key and colliders, if it still goes on.
  TriggerPair* FindInside(const TriggerPair& pair);
  /// Forgets the pairs of the Bullet object `serial`, and the trigger pairs that report `collider`;
  /// returns those whose enter was told to either side.
  std::vector<TriggerPair> Forget(uint64_t serial, const Collider* collider);
  void Clear();

 private:
  std::vector<TriggerPair> inside_;
  std::vector<ContactPairKey> touching_;
};

}  // namespace tps
