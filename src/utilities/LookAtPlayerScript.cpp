/*
 * Turns one object towards another each frame; the target is looked up by tag at creation, and a
 * frame with either object missing is skipped.
 */
#include "utilities/LookAtPlayerScript.h"

#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(LookAtPlayerScript, Behaviour) {
  using S = LookAtPlayerScript;
  type.Field("target", &S::target).Field("HB", &S::HB).Field("relativePos", &S::relativePos);
}

void LookAtPlayerScript::Awake() {
  if (!target) target = FindWithTag("Player");
}

void LookAtPlayerScript::Update() {
  GameObject* player = target.Get();
  GameObject* turned = HB.Get();
  if (!player || !turned) return;
  const glm::vec3 at = player->transform.Position();
  // Two equal positions give no direction to look in.
  if (at == turned->transform.Position()) return;
  turned->transform.LookAt(at);
}

}  // namespace tps
