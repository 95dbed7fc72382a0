#pragma once
#include "platform/physics/Joint.h"

namespace tps {

/// A ball joint whose swing away from `axis` and twist about it are limited (shoulders, hips, neck).
class ConeTwistJoint : public Joint {
  TPS_TYPE(ConeTwistJoint)
 public:
  /// Degrees of swing in the two directions across the axis, and of twist about it.
  float swingLimit1 = 45.f;
  float swingLimit2 = 45.f;
  float twistLimit = 20.f;

  Settings JointSettings() const override;
};

}  // namespace tps
