#include "mission/AIController.h"

#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(AIController, Behaviour) {
  type.Field("target", &AIController::target)
      .Field("nma", &AIController::nma)
      .Field("animator", &AIController::animator)
      .Field("isReached", &AIController::isReached);
}

void AIController::Start() {
  nma = gameObject().GetComponent<NavMeshAgent>();
  animator = gameObject().GetComponentInChildren<Animator>(true);
}

void AIController::Update() {
  NavMeshAgent* agent = nma.Get();
  GameObject* chased = target.Get();
  if (!agent || !chased) return;
  // The agent plans a new path on every request; asking again for the same point each frame would keep
  // it planning for ever, so it is asked again only when the target has moved.
  glm::vec3 goal = chased->transform.Position();
  glm::vec3 offset = goal - agent->destination();
  if (!sent_ || glm::dot(offset, offset) > kRetargetDistance * kRetargetDistance) {
    agent->SetDestination(goal);
    sent_ = true;
  }
  if (agent->pathPending()) return;
  Animator* anim = animator.Get();
  if (agent->remainingDistance() > agent->stoppingDistance) {
    if (anim) anim->SetBool("isRun", true);
  } else if (!agent->hasPath() || glm::dot(agent->velocity(), agent->velocity()) == 0.f) {
    if (anim) anim->SetBool("isRun", false);
  }
}

}  // namespace tps
