#pragma once
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"

namespace tps {

class NavMeshAgent;

/// Walks its agent from point to point of a route and round again, as a menu's attract scene does.
class NavigationRouteWalker : public Behaviour {
  TPS_TYPE(NavigationRouteWalker)
 public:
  std::vector<glm::vec3> route;
  /// The point walked to now.
  int next = 0;
  /// Points reached so far.
  int reached = 0;

  void Start() override;
  void Update() override;

 private:
  NavMeshAgent* agent_ = nullptr;
};

}  // namespace tps
