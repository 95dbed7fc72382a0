#pragma once
// The live joints and their Bullet constraints, formed once both of a joint's bodies are in the world
// and dropped when either leaves. Internal.
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/PhysicsRecords.h"

namespace tps {

class Joint;

class JointSet {
 public:
  void Add(Joint& joint);
  void Remove(Joint& joint, btDiscreteDynamicsWorld& dynamics);
  /// Drops the constraints that hold `body`, which is leaving; they form again when it is back.
  void ForgetBody(const BodyRecord* body, btDiscreteDynamicsWorld& dynamics);
  /// Forms, re-forms or drops each joint's constraint as its bodies and settings now are.
  void Sync(btDiscreteDynamicsWorld& dynamics);
  void Clear(btDiscreteDynamicsWorld& dynamics);
  /// Marks `pinsMoving` on each body that a formed joint ties to a body of the other kind (kinematic to
  /// simulated, or the other way); clears it on the rest of `bodies`.
  void MarkPinning(const std::vector<std::unique_ptr<BodyRecord>>& bodies) const;
  /// Wakes the bodies that formed joints tie to `body`, which moved: Bullet wakes bodies it touches,
  /// not the ones hanging from it.
  void WakeJoinedTo(const BodyRecord* body) const;

 private:
  static void Drop(JointRecord& joint, btDiscreteDynamicsWorld& dynamics);

  std::vector<std::unique_ptr<JointRecord>> joints_;
};

}  // namespace tps
