#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Headbobber;
class NavMeshAgent;

/// Walks the attract scene's character round its route for ever: on to the next point whenever the
/// current one is reached.
class PlayerMOvementInMMScript : public Behaviour {
  TPS_TYPE(PlayerMOvementInMMScript)
 public:
  std::vector<GameObjectRef> points;
  int destPoint = 0;
  Ref<NavMeshAgent> agent;
  Ref<Headbobber> headBobber;
  float rotationSpeed = 5.f;

  void Start() override;
  void Update() override;

  void GotoNextPoint();
  void FaceTarget(glm::vec3 destination);
};

}  // namespace tps
