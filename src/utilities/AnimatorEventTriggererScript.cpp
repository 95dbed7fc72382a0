/*
 * Lets a binding disable the Animator beside this behaviour by operation name; an object without
 * an Animator is left as it is.
 */
#include "utilities/AnimatorEventTriggererScript.h"

#include "platform/animation/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(AnimatorEventTriggererScript, Behaviour) {
  type.Operation("DisableAnimator", &AnimatorEventTriggererScript::DisableAnimator);
}

void AnimatorEventTriggererScript::DisableAnimator() {
  if (auto* animator = gameObject().GetComponent<Animator>()) animator->SetEnabled(false);
}

}  // namespace tps
