/*
 * Fires a set of scene bindings once the main camera has turned far enough from the yaw stored on
 * the first armed update. Later updates compare against that start yaw until isOnce is set.
 */
#include "mission/LookAroundTrigger.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "platform/reflect/Reflect.h"
#include "platform/render/Camera.h"
#include "platform/ui/UiBindings.h"

namespace tps {

TPS_REFLECT(LookAroundTrigger, Behaviour) {
  using L = LookAroundTrigger;
  type.Field("armedBy", &L::armedBy)
      .Field("turnDegrees", &L::turnDegrees)
      .Field("isOnce", &L::isOnce)
      .Field("onTurnedTargets", &L::onTurnedTargets)
      .Field("onTurnedOperations", &L::onTurnedOperations)
      .Field("onTurnedArguments", &L::onTurnedArguments);
}

namespace {

float CameraYaw(const Camera& camera) {
  const glm::vec3 forward = camera.transform().Rotation() * glm::vec3(0.f, 0.f, 1.f);
  return glm::degrees(std::atan2(forward.x, forward.z));
}

}  // namespace

void LookAroundTrigger::Update() {
  if (isOnce || !armedBy || !armedBy->activeInHierarchy()) return;
  const Camera* camera = Camera::Main();
  if (!camera) return;
  const float yaw = CameraYaw(*camera);
  if (!startYaw_) {
    startYaw_ = yaw;
    return;
  }
  float turned = std::fabs(yaw - *startYaw_);
  // Yaw wraps at ±180 degrees, so the shorter way round is taken: from 170 to -170 the difference
  // is 340, which becomes 20 and stays below a 30 degree threshold.
  if (turned > 180.f) turned = 360.f - turned;
  if (turned < turnDegrees) return;
  isOnce = true;
  UiBindings::Invoke(*this, "onTurned", onTurnedTargets, onTurnedOperations, onTurnedArguments);
}

}  // namespace tps
