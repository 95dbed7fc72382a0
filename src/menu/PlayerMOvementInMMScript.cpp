/*
 * Sends the agent round a list of points: Start picks the first one, and Update asks for another
 * when the agent is close. Between calls destPoint holds the index of the point to visit next, not
 * the one being walked to.
 */
#include "menu/PlayerMOvementInMMScript.h"

#include "menu/AttractFacing.h"
#include "menu/Headbobber.h"
#include "platform/device/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(PlayerMOvementInMMScript, Behaviour) {
  using P = PlayerMOvementInMMScript;
  type.Field("points", &P::points)
      .Field("destPoint", &P::destPoint)
      .Field("agent", &P::agent)
      .Field("headBobber", &P::headBobber)
      .Field("rotationSpeed", &P::rotationSpeed);
  type.Operation("GotoNextPoint", &P::GotoNextPoint).Operation("FaceTarget", &P::FaceTarget);
}

void PlayerMOvementInMMScript::Start() {
  agent = gameObject().GetComponent<NavMeshAgent>();
  if (agent) agent->autoBraking = false;
  GotoNextPoint();
}

void PlayerMOvementInMMScript::Update() {
  // While a path is pending its remaining distance is not yet meaningful, and testing it then
  // could skip points.
  if (agent && !agent->pathPending() && agent->remainingDistance() < 0.5f) GotoNextPoint();
}

void PlayerMOvementInMMScript::GotoNextPoint() {
  if (points.empty() || !agent) return;
  // destPoint is a public, reflected field, so any value is brought into range first. With 4
  // points, -1 gives -1 % 4 = -1, plus 4 is 3, and 3 % 4 stays 3.
  destPoint = ((destPoint % static_cast<int>(points.size())) + static_cast<int>(points.size())) %
              static_cast<int>(points.size());
  if (points[destPoint]) agent->SetDestination(points[destPoint]->transform.Position());
  // Advances even when the slot was empty, so a missing point cannot hold up the route.
  destPoint = (destPoint + 1) % static_cast<int>(points.size());
  Log::Info("destPoint " + std::to_string(destPoint));
}

void PlayerMOvementInMMScript::FaceTarget(glm::vec3 destination) {
  FaceTowards(transform(), destination, 0.02f, true);
}

}  // namespace tps
