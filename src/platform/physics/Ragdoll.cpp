/*
 * Switches a set of limb bodies between kinematic and dynamic, and their colliders with them when
 * asked. The limbs are looked up afresh on each switch, so references that no longer resolve are
 * skipped.
 */
#include "platform/physics/Ragdoll.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(Ragdoll, Component) {
  type.Field("bodies", &Ragdoll::bodies);
  type.Field("toggleColliders", &Ragdoll::toggleColliders);
  type.Property("isSimulated", &Ragdoll::isSimulated);
  type.Operation("EnableRagdoll", &Ragdoll::EnableRagdoll);
  type.Operation("DisableRagdoll", &Ragdoll::DisableRagdoll);
}

std::vector<Rigidbody*> Ragdoll::Limbs() const {
  std::vector<Rigidbody*> limbs;
  if (!bodies.empty()) {
    for (const Ref<Rigidbody>& body : bodies)
      if (Rigidbody* b = body.Get()) limbs.push_back(b);
    return limbs;
  }
  for (Rigidbody* b : gameObject().GetComponentsInChildren<Rigidbody>(true))
    if (&b->gameObject() != &gameObject()) limbs.push_back(b);
  return limbs;
}

void Ragdoll::SetSimulated(bool simulated) {
  simulated_ = simulated;
  for (Rigidbody* limb : Limbs()) {
    limb->SetKinematic(!simulated);
    if (!toggleColliders) continue;
    // The search from one limb also reaches colliders that belong to limbs nested below it. The
    // attachedRigidbody test leaves those to their own limb's turn in the outer loop.
    for (Collider* c : limb->gameObject().GetComponentsInChildren<Collider>(true))
      if (c->attachedRigidbody() == limb) c->SetEnabled(simulated);
  }
}

}  // namespace tps
