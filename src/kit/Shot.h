#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Physics.h"

namespace tps {

/// One ray a weapon fires (one pellet of a shotgun blast): what it carries and, once resolved, where
/// it ended.
struct Shot {
  glm::vec3 origin{0.f};
  /// Unit direction after spread.
  glm::vec3 direction{0.f, 0.f, 1.f};
  float range = 50;
  int damage = 0;
  /// The damage is multiplied by this when the shot strikes a head.
  float headshotMultiplier = 1;
  /// The identity the weapon's projectile template carries.
  int shootByID = 0;
  int shooterID = 0;
  /// Catalogue id of the weapon, -1 without one.
  int weaponId = -1;
  /// The weapon object that fired and the character holding it.
  GameObjectRef weapon;
  GameObjectRef shooter;
  uint32_t layerMask = Physics::kAllLayers;
  /// Draw a tracer for it.
  bool tracer = false;
  /// Impulse given to a body it hits, N·s.
  float impactForce = 0;

  // Filled when it is resolved.
  bool hit = false;
  /// The hit point, or the end of the range.
  glm::vec3 end{0.f};
  GameObjectRef hitObject;
  /// It struck a head (a HeadHitZone), and the damage it dealt there.
  bool headshot = false;
  int damageDealt = 0;
};

}  // namespace tps
