#pragma once
#include <string>

#include "kit/Shot.h"
#include "platform/core/Ref.h"
#include "platform/physics/RaycastHit.h"

namespace tps {

class Health;

/// What the game's hit rules see when a shot strikes a collider.
struct ShotHit {
  /// The shot as fired (its identity, damage, weapon and shooter).
  Shot shot;
  /// Where it struck: point, normal, distance, collider, object, body.
  RaycastHit contact;
  /// The tag of the struck collider's object.
  std::string tag;
  /// The health the damage goes to: on the struck object or its nearest parent with one; may be none.
  Ref<Health> health;

  GameObject* object() const { return contact.gameObject.Get(); }
  /// The health on the struck object itself (not a parent's): the body collider, not the head.
  Health* OwnHealth() const;
  /// Writes the shot's shootByID and shooterID into `target`.
  void CopyIdentityTo(Health& target) const;
};

}  // namespace tps
