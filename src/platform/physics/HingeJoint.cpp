/*
 * Registers the hinge's limits and packs them, still in degrees, into Joint::Settings.
 * JointBuilder applies the angles only when `useLimits` is set; otherwise the hinge turns freely.
 */
#include "platform/physics/HingeJoint.h"

#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(HingeJoint, Joint) {
  type.Field("useLimits", &HingeJoint::useLimits);
  type.Field("minAngle", &HingeJoint::minAngle);
  type.Field("maxAngle", &HingeJoint::maxAngle);
}

Joint::Settings HingeJoint::JointSettings() const {
  Settings settings;
  settings.kind = Settings::Kind::Hinge;
  settings.useLimits = useLimits;
  settings.minAngle = minAngle;
  settings.maxAngle = maxAngle;
  return settings;
}

}  // namespace tps
