#pragma once
// Moves its object at a steady velocity in scaled time: a target walking across the crosshair.
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace tps {

class HudTestWalker : public Behaviour {
  TPS_TYPE(HudTestWalker)
 public:
  glm::vec3 velocity{0.f};

  void Update() override;
};

}  // namespace tps
