/*
 * Builds the Bullet constraint for a joint from its anchor, axis and limits. The second body's
 * frame is derived from where both bodies stand now, so they must already be in the pose meant as
 * rest when Build is called.
 */
#include "platform/physics/JointBuilder.h"

#include <glm/gtc/constants.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/physics/PhysicsPose.h"

namespace tps {
namespace {

// A frame at the anchor whose `main` axis lies along the joint's axis (Bullet hinges turn about their
// frame's z, cone twists twist about x).
btTransform FrameOnA(const Joint& joint, const glm::vec3& main) {
  // Bullet's body transforms carry no scale, so it is applied to the anchor here: (0, 1, 0) on an
  // object scaled by 2 sits 2 units up. An axis too short to normalize falls back to x.
  glm::vec3 scale = PhysicsPose::Of(joint.gameObject()).scale;
  glm::vec3 axis = glm::length(joint.axis) > 1e-6f ? glm::normalize(joint.axis) : glm::vec3(1.f, 0.f, 0.f);
  return btTransform(ToBt(glm::rotation(main, axis)), ToBt(scale * joint.anchor));
}

}  // namespace

std::unique_ptr<btTypedConstraint> JointBuilder::Build(const Joint& joint, const Joint::Settings& settings,
                                                       btRigidBody& a, btRigidBody* b) {
  bool hinge = settings.kind == Joint::Settings::Kind::Hinge;
  btTransform frameA = FrameOnA(joint, hinge ? glm::vec3(0.f, 0.f, 1.f) : glm::vec3(1.f, 0.f, 0.f));
  // Carries frame A through world space into b's space, so the two frames coincide at this moment
  // and the joint starts without pulling. Without b the one-body constructors are used and this
  // value is not read.
  btTransform frameB = b ? b->getWorldTransform().inverse() * a.getWorldTransform() * frameA : btTransform();
  if (hinge) {
    auto constraint = b ? std::make_unique<btHingeConstraint>(a, *b, frameA, frameB)
                        : std::make_unique<btHingeConstraint>(a, frameA);
    if (settings.useLimits)
      constraint->setLimit(glm::radians(settings.minAngle), glm::radians(settings.maxAngle));
    return constraint;
  }
  auto constraint = b ? std::make_unique<btConeTwistConstraint>(a, *b, frameA, frameB)
                      : std::make_unique<btConeTwistConstraint>(a, frameA);
  constraint->setLimit(glm::radians(settings.swingLimit1), glm::radians(settings.swingLimit2),
                       glm::radians(settings.twistLimit));
  return constraint;
}

}  // namespace tps
