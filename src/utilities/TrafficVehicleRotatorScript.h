#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace tps {

/// Turns its object by `rotations` degrees about its own axes every frame (fans, radar dishes, a
/// dropped gun). The step is per frame, so the rate follows the frame rate; `speed` is not used.
class TrafficVehicleRotatorScript : public Behaviour {
  TPS_TYPE(TrafficVehicleRotatorScript)
 public:
  glm::vec3 rotations{0.f};
  float speed = 10;
  bool isRotate = true;

  void Update() override;
};

}  // namespace tps
