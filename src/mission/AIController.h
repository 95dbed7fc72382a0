#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Animator;
class NavMeshAgent;

/// A plain chase: the agent heads for `target` every frame and "isRun" says whether it is on its way.
class AIController : public Behaviour {
  TPS_TYPE(AIController)
 public:
  GameObjectRef target;
  Ref<NavMeshAgent> nma;
  Ref<Animator> animator;
  bool isReached = false;

  /// How far the target moves before the agent is sent after it again.
  static constexpr float kRetargetDistance = 0.05f;

  void Start() override;
  void Update() override;

 private:
  bool sent_ = false;
};

}  // namespace tps
