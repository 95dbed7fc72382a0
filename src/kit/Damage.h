#pragma once
#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

enum class DamageKind { Shot = 0, Explosion = 1, Fall = 2, Melee = 3, Other = 4 };

/// One blow to a character's health: how much, from whom, where, and of what kind.
struct Damage {
  int value = 0;
  /// The character (or object) that dealt it; may be none.
  GameObjectRef sender;
  glm::vec3 hitPoint{0.f};
  DamageKind kind = DamageKind::Other;
  /// The shooter's identity as the shot or blast carried it (0 when it carried none).
  int shootByID = 0;
  int shooterID = 0;
  /// The catalogue id of the weapon, -1 when no weapon dealt it.
  int weaponId = -1;
};

}  // namespace tps
