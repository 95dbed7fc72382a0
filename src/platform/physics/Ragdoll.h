#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tps {

class Collider;
class Rigidbody;

/// Switches a character's limbs between animated (kinematic, following their bones) and simulated
/// (falling under gravity, held together by their joints). The limbs are `bodies`, or when that is
/// empty every Rigidbody below this object (its own excluded: that is the living character's body).
class Ragdoll : public Component {
  TPS_TYPE(Ragdoll)
 public:
  std::vector<Ref<Rigidbody>> bodies;
  /// Also switches the limbs' colliders on while simulated and off while animated.
  bool toggleColliders = false;

  bool isSimulated() const { return simulated_; }
  void SetSimulated(bool simulated);
  void EnableRagdoll() { SetSimulated(true); }
  void DisableRagdoll() { SetSimulated(false); }
  /// The limbs as the switch finds them now.
  std::vector<Rigidbody*> Limbs() const;

  /// Read-only through reflection, so copying a ragdoll never switches its limbs: call EnableRagdoll.

 private:
  bool simulated_ = false;
};

}  // namespace tps
