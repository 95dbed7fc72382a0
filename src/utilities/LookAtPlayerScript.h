#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"

namespace tps {

/// Keeps `HB` (an enemy's overhead bar, a sign) facing the mission's player every frame while its own
/// object is active.
class LookAtPlayerScript : public Behaviour {
  TPS_TYPE(LookAtPlayerScript)
 public:
  /// The player; found when the behaviour is created, unless the scene set one.
  GameObjectRef target;
  GameObjectRef HB;
  glm::vec3 relativePos{0.f};

  void Awake() override;
  void Update() override;
};

}  // namespace tps
