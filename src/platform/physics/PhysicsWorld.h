#pragma once
// The Bullet world behind the Physics facade: the records of live colliders, bodies and joints, the
// Transform sync around each step, and the events the step produced. Internal to the physics folder:
// game code goes through Physics and the components.
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/ContactTracker.h"
#include "platform/physics/JointSet.h"
#include "platform/physics/PairFilter.h"
#include "platform/physics/PhysicsRecords.h"
#include "platform/physics/RestWatch.h"

namespace tps {

class Collider;
class Joint;
class Rigidbody;
class World;

class PhysicsWorld {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  /// The running physics when it belongs to the current world (where new components enter), or null.
  static PhysicsWorld* Current();
  /// The running physics, whatever world is current (where records are taken out).
  static PhysicsWorld* Running();
  static void SetRunning(PhysicsWorld* physics);
  World* world() const { return world_; }

  /// Takes in the colliders, bodies and joints already live in the world, in scene order.
  void AdoptLive();
  void AddCollider(Collider& collider);
  /// `quiet` (from a destructor) tells no behaviour of the overlaps that end.
  void RemoveCollider(Collider& collider, bool quiet = false);
  void AddBody(Rigidbody& rigidbody);
  void RemoveBody(Rigidbody& rigidbody, bool quiet = false);
  void AddJoint(Joint& joint);
  void RemoveJoint(Joint& joint);

  void Step(float seconds);
  /// Every collider and body to its Transform (before a step, or when asked).
  void SyncAll();
  /// Only the kinematic bodies and the static colliders known to move (before a query).
  void SyncMoving();

  void SetKinematic(BodyRecord& body, bool kinematic);
  glm::vec3 gravity() const { return gravity_; }
  void SetGravity(const glm::vec3& gravity);
  void SetLayersCollide(int a, int b, bool collide);
  void SetIgnored(ColliderRecord& a, ColliderRecord& b, bool ignored);
  PairFilter& filter() { return filter_; }
  btDiscreteDynamicsWorld& dynamics() { return *dynamics_; }

 private:
  void Attach(ColliderRecord& record);
  /// Takes the record's shape out of Bullet; returns the overlaps that ended with it.
  std::vector<TriggerPair> Detach(ColliderRecord& record, bool bodyGoing = false);
  void Reattach(ColliderRecord& record);
  void RebuildShape(ColliderRecord& record, const ColliderShape& shape, const PhysicsPose& objectPose);
  void MakeStandalone(ColliderRecord& record, const PhysicsPose& objectPose);
  void RebuildBodyShape(BodyRecord& body);
  /// Removes and adds a Bullet object again, so its pairs are filtered anew.
  void Refresh(btCollisionObject& object);
  void RefreshBody(BodyRecord& body);
  /// Takes a body out of Bullet's world while it can meet nothing, and puts it back when it can.
  void UpdateParking(BodyRecord& body);
  void MoveStandalone(ColliderRecord& record, const PhysicsPose& pose);
  void SyncCollider(ColliderRecord& record);
  void SyncBody(BodyRecord& body);
  void WriteBack();
  void Deliver(const ContactTracker::StepEvents& events);
  void DeliverExits(const std::vector<TriggerPair>& exits);
  void WakeIn(const btVector3& aabbMin, const btVector3& aabbMax);
  void ForgetQuerySync() { querySyncValid_ = false; }

  World* world_;
  std::unique_ptr<btDefaultCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btDbvtBroadphase> broadphase_;
  std::unique_ptr<btSequentialImpulseConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> dynamics_;
  PairFilter filter_;
  ContactTracker tracker_;
  RestWatch restWatch_;
  glm::vec3 gravity_{0.f, -9.81f, 0.f};
  uint64_t nextSerial_ = 1;
  // In order of entry, which is the order of every pass over them.
  std::vector<std::unique_ptr<ColliderRecord>> colliders_;
  std::vector<std::unique_ptr<BodyRecord>> bodies_;
  JointSet joints_;
  // What a query brings up to date first: kinematic bodies and moving standalone colliders.
  std::vector<ColliderRecord*> queryColliders_;
  std::vector<BodyRecord*> queryBodies_;
  bool querySyncValid_ = false;
  /// Colliders that entered since the last step or query: the next query syncs them in full.
  std::vector<ColliderRecord*> fresh_;
  bool stepping_ = false;
  /// Overlaps that ended while the step ran (a collider re-attached by the sync), told after it.
  std::vector<TriggerPair> deferredExits_;
};

}  // namespace tps
