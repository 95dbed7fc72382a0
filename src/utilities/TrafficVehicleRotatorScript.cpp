/*
 * Adds one fixed turn to its object's local rotation per Update while isRotate is set.
 */
#include "utilities/TrafficVehicleRotatorScript.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(TrafficVehicleRotatorScript, Behaviour) {
  using S = TrafficVehicleRotatorScript;
  type.Field("rotations", &S::rotations).Field("speed", &S::speed).Field("isRotate", &S::isRotate);
}

void TrafficVehicleRotatorScript::Update() {
  if (!isRotate) return;
  Transform& t = transform();
  // Multiplying on the right turns about the object's own axes; normalizing stops rounding error
  // building up.
  t.localRotation = glm::normalize(t.localRotation * glm::quat(glm::radians(rotations)));
}

}  // namespace tps
