#pragma once
#include "platform/physics/Joint.h"

namespace tps {

/// Turns about `axis` only (knees, elbows, doors), optionally between two angles.
class HingeJoint : public Joint {
  TPS_TYPE(HingeJoint)
 public:
  bool useLimits = false;
  /// Degrees from the rest pose.
  float minAngle = -45.f;
  float maxAngle = 45.f;

  Settings JointSettings() const override;
};

}  // namespace tps
