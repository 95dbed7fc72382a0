#pragma once
#include <glm/vec3.hpp>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace tps {

class Rigidbody;
struct JointRecord;

/// Ties the Rigidbody on its object to `connectedBody` (or to the world when none) at `anchor`. The
/// joint takes the two bodies' relative pose at the moment it forms as its rest pose, so ragdoll
/// joints are best made while the limbs stand in their bind pose.
class Joint : public Component {
  TPS_TYPE(Joint)
 public:
  Ref<Rigidbody> connectedBody;
  /// The pivot, in this object's local space.
  glm::vec3 anchor{0.f};
  /// The twist or hinge axis, in this object's local space.
  glm::vec3 axis{1.f, 0.f, 0.f};
  /// Whether the two joined bodies still collide with each other.
  bool enableCollision = false;

  /// What kind of Bullet constraint the joint is, with its limits.
  struct Settings {
    enum class Kind { Hinge, ConeTwist };
    Kind kind = Kind::Hinge;
    bool useLimits = false;
    float minAngle = 0.f;  // hinge, degrees
    float maxAngle = 0.f;
    float swingLimit1 = 0.f;  // cone twist, degrees
    float swingLimit2 = 0.f;
    float twistLimit = 0.f;
    friend bool operator==(const Settings&, const Settings&) = default;
  };
  virtual Settings JointSettings() const = 0;

  ~Joint() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class JointSet;
  friend class PhysicsWorld;
  JointRecord* record_ = nullptr;
};

}  // namespace tps
