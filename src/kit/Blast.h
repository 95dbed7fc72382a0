#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Physics.h"

namespace tps {

/// An explosion's reach and strength, and whom it is from.
struct Blast {
  glm::vec3 center{0.f};
  float radius = 5;
  /// Damage at the centre; it falls off linearly to nothing at the radius.
  int damage = 100;
  /// Impulse at the centre for bodies in reach, N·s (falls off the same way).
  float force = 0;
  /// Metres below the centre the push seems to come from, so bodies are lifted.
  float upwardsModifier = 1;
  GameObjectRef sender;
  int shootByID = 0;
  int shooterID = 0;
  int weaponId = -1;
  uint32_t layerMask = Physics::kAllLayers;
};

}  // namespace tps
