/*
 * Turns the camera to its target in each late update, unless both share one position, which leaves
 * no direction to face.
 */
#include "mission/CutCameraAim.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(CutCameraAim, Behaviour) {
  type.Field("target", &CutCameraAim::target);
}

void CutCameraAim::LateUpdate() {
  const GameObject* aim = target.Get();
  if (!aim || aim->transform.Position() == transform().Position()) return;
  transform().LookAt(aim->transform.Position());
}

}  // namespace tps
