/*
 * Scaling by frame time keeps the speed independent of frame rate: velocity 2 over 0.5 seconds
 * moves 1 unit.
 */
#include "HudTestWalker.h"

#include "platform/core/GameObject.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {

TPS_REFLECT(HudTestWalker, Behaviour) {
  type.Field("velocity", &HudTestWalker::velocity);
}

void HudTestWalker::Update() {
  transform().SetPosition(transform().Position() + velocity * Time::deltaTime());
}

}  // namespace tps
