/*
 * Keeps an agent going round a closed list of points: each arrival is counted and sends it to the
 * next. Without an agent or any points it does nothing.
 */
#include "NavigationRouteWalker.h"

#include "platform/core/GameObject.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(NavigationRouteWalker, Behaviour) {
  type.Field("route", &NavigationRouteWalker::route);
  type.Field("next", &NavigationRouteWalker::next);
  type.Field("reached", &NavigationRouteWalker::reached);
}

void NavigationRouteWalker::Start() {
  agent_ = gameObject().GetComponent<NavMeshAgent>();
  // The modulo brings a starting index past the end back into the route.
  if (agent_ && !route.empty()) agent_->SetDestination(route[static_cast<size_t>(next) % route.size()]);
}

void NavigationRouteWalker::Update() {
  if (!agent_ || route.empty() || agent_->pathPending()) return;
  // An agent left without a path goes on to the next point too, and that counts as reached.
  if (agent_->hasPath() && agent_->remainingDistance() > agent_->stoppingDistance) return;
  ++reached;
  next = (next + 1) % static_cast<int>(route.size());
  agent_->SetDestination(route[static_cast<size_t>(next)]);
}

}  // namespace tps
