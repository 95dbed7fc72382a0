/*
 * Registers the cone twist limits and packs them, still in degrees, into Joint::Settings.
 * JointBuilder applies the limits of a cone twist whatever `useLimits` says.
 */
#include "platform/physics/ConeTwistJoint.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(ConeTwistJoint, Joint) {
  type.Field("swingLimit1", &ConeTwistJoint::swingLimit1);
  type.Field("swingLimit2", &ConeTwistJoint::swingLimit2);
  type.Field("twistLimit", &ConeTwistJoint::twistLimit);
}

Joint::Settings ConeTwistJoint::JointSettings() const {
  Settings settings;
  settings.kind = Settings::Kind::ConeTwist;
  settings.useLimits = true;
  settings.swingLimit1 = swingLimit1;
  settings.swingLimit2 = swingLimit2;
  settings.twistLimit = twistLimit;
  return settings;
}

}  // namespace tps
