/*
 * Owns a Detour crowd and moves it on in bounded steps, so a long frame does not become one big
 * jump. When the constructor fails it leaves before touching the crowd, so ok() must be checked
 * before other calls.
 */
#include "platform/navigation/NavCrowd.h"

#include <algorithm>
#include <cmath>

#include <DetourNavMeshQuery.h>

#include "platform/navigation/NavMeshData.h"

namespace tps {

NavCrowd::NavCrowd(NavMeshData& data, float maxAgentRadius) : data_(data), crowd_(dtAllocCrowd()) {
  ok_ = crowd_ && crowd_->init(kMaxAgents, std::max(maxAgentRadius, 0.1f), &data.mesh());
  if (!ok_) return;
  // Avoidance qualities from coarse to fine; agents use the finest.
  const unsigned char divisions[] = {5, 5, 7, 7};
  const unsigned char rings[] = {2, 2, 2, 3};
  const unsigned char depths[] = {1, 2, 3, 3};
  for (int i = 0; i < 4; ++i) {
    dtObstacleAvoidanceParams params = *crowd_->getObstacleAvoidanceParams(0);
    params.adaptiveDivs = divisions[i];
    params.adaptiveRings = rings[i];
    params.adaptiveDepth = depths[i];
    crowd_->setObstacleAvoidanceParams(i, &params);
  }
}

NavCrowd::~NavCrowd() {
  dtFreeCrowd(crowd_);
}

int NavCrowd::Add(const glm::vec3& position, const dtCrowdAgentParams& params) {
  return crowd_->addAgent(&position.x, &params);
}

void NavCrowd::Remove(int slot) {
  if (slot >= 0) crowd_->removeAgent(slot);
}

void NavCrowd::Update(float deltaTime) {
  // Written as a negation so that NaN is turned away too.
  if (!(deltaTime > 0.f)) return;
  ++updates_;
  *crowd_->getEditableFilter(0) = NavMeshData::Filter();
  // A frame of 0.25 s becomes 3 steps of about 0.083 s. One of 2 s is capped at 8 steps of 0.1 s,
  // and the other 1.2 s are dropped.
  int steps = std::clamp(static_cast<int>(std::ceil(deltaTime / kMaxStep)), 1, kMaxSteps);
  float step = std::min(deltaTime / static_cast<float>(steps), kMaxStep);
  for (int i = 0; i < steps; ++i) crowd_->update(step, nullptr);
}

}  // namespace tps
