#pragma once
// What the physics world keeps for each live collider, body and joint. Internal to the physics folder.
#include <cstdint>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "platform/physics/ColliderShape.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsPose.h"

namespace tps {

class Collider;
class GameObject;
class Rigidbody;
struct BodyRecord;

/// What a Bullet collision object's user index says its user pointer is.
enum class BulletProxyKind : int { None = 0, Collider = 1, Body = 2 };

/// Bullet's own copy of a triangle mesh, kept as long as the shape that reads it.
struct BulletMeshStorage {
  std::vector<btVector3> vertices;
  std::vector<int> triangles;
  std::unique_ptr<btTriangleIndexVertexArray> array;
};

struct ColliderRecord {
  Collider* collider = nullptr;
  /// Order of entry into the physics world: the order of events and overlap results.
  uint64_t serial = 0;
  ColliderShape built;
  glm::vec3 builtScale{1.f};
  std::unique_ptr<btCollisionShape> shape;  // null when the description makes no shape (an empty mesh)
  std::unique_ptr<BulletMeshStorage> mesh;
  /// The body it moves with, for solids part of the body's shape; null for static colliders.
  BodyRecord* body = nullptr;
  /// Its own collision object: static colliders and every trigger.
  std::unique_ptr<btCollisionObject> object;
  /// As built: a mesh asked to be a trigger stays solid.
  bool trigger = false;
  /// The collider's own flag when it was attached; a change attaches it anew.
  bool askedTrigger = false;
  int layer = 0;
  const GameObject* parentAtAttach = nullptr;
  bool warned = false;
  /// World pose of the shape (object pose with the centre applied) last given to Bullet.
  PhysicsPose pose;
  /// PhysicsPose relative to its body, for solids in a body's compound.
  PhysicsPose local;
  /// Has moved since it entered: synced before queries too, not only before steps.
  bool moving = false;
  /// The local transforms of its object and every parent that `pose` was taken from; while they
  /// stay the same the step need not compose the pose again. Empty: unknown.
  PhysicsPoseChain placedFrom;
};

/// What the rest watch keeps of a moving body (RestWatch).
struct RestRecord {
  glm::vec3 letGoPosition{0.f};
  /// Has moved away from where it was let go, or waited out its hold.
  bool onItsWay = false;
  /// The pose it has stayed near, and for how long.
  glm::vec3 position{0.f};
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
  float stillSeconds = 0.f;
  /// How far the body's shapes reach from its origin along each of its axes.
  glm::vec3 reach{0.f};
};

struct BodyRecord {
  Rigidbody* rigidbody = nullptr;
  uint64_t serial = 0;
  std::unique_ptr<btRigidBody> body;
  std::unique_ptr<btCompoundShape> compound;
  std::unique_ptr<btEmptyShape> empty;
  /// Solid colliders in the body's shape, in serial order (compound child i is solids[i]).
  std::vector<ColliderRecord*> solids;
  int layer = 0;
  bool kinematic = false;
  // Settings last applied to Bullet, compared each step with the component's fields.
  float mass = 0.f;
  float drag = 0.f;
  float angularDrag = 0.f;
  glm::vec3 gravity{0.f};
  glm::vec3 linearFactor{1.f};
  glm::vec3 angularFactor{1.f};
  bool continuous = false;
  bool warnedMass = false;
  /// What the last write-back left in the Transform: anything else is a teleport by game code.
  glm::vec3 writtenPosition{0.f};
  glm::quat writtenRotation{1.f, 0.f, 0.f, 0.f};
  /// Kinematic: the pose last given to Bullet. Dynamic: the pose last read from Bullet.
  PhysicsPose pose;
  glm::vec3 velocityBeforeStep{0.f};
  /// Kept out of Bullet's world: a kinematic body without solid shapes (a living character's ragdoll
  /// limb) can touch nothing and be met by no query, so the broadphase need not follow it.
  bool parked = false;
  /// While parked: its poses at the last two steps and that step's length, which give its velocity
  /// when it is let go or asked (BodySettings::CatchUpParked), instead of working it out every step.
  btTransform parkedFrom = btTransform::getIdentity();
  btTransform parkedTo = btTransform::getIdentity();
  float parkedSeconds = 0.f;
  bool parkedMoveKept = false;
  /// A joint ties it to a body of the other kind, which it moves or is moved by: never parked.
  bool pinsMoving = false;
  /// Steps left before it may fall asleep: a body just made or let go may start to move slowly (a
  /// ragdoll toppling from where it stood) and must not sleep before it has.
  int awakeSteps = 0;
  RestRecord rest;
};

struct JointRecord {
  Joint* joint = nullptr;
  std::unique_ptr<btTypedConstraint> constraint;
  BodyRecord* a = nullptr;
  BodyRecord* b = nullptr;
  Joint::Settings built;
  bool warned = false;
};

}  // namespace tps
