#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/physics/BodySettings.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Joint.h"
#include "platform/physics/PhysicsMessenger.h"
#include "platform/physics/RestWatch.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeFactory.h"

namespace tps {
namespace {

PhysicsWorld* running = nullptr;

constexpr int kGroup = btBroadphaseProxy::DefaultFilter;
constexpr int kMask = btBroadphaseProxy::AllFilter;

// The list owns its records, so erasing one destroys it and leaves other pointers to it dangling;
// callers clear those first. A record not in the list is ignored.
template <class R>
void EraseRecord(std::vector<std::unique_ptr<R>>& list, const R* record) {
  auto it = std::find_if(list.begin(), list.end(), [record](auto& p) { return p.get() == record; });
  if (it != list.end()) list.erase(it);
}

// Bullet transforms of bodies carry no scale; scale is built into the shapes instead. Dropping it
// here also lets a body's pose be compared with one read back from Bullet.
PhysicsPose Unscaled(PhysicsPose pose) {
  pose.scale = glm::vec3(1.f);
  return pose;
}

class WakeCallback : public btBroadphaseAabbCallback {
 public:
  bool process(const btBroadphaseProxy* proxy) override {
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    // Static colliders are skipped because a forced activate would wake them too, and they are
    // kept asleep to spare their box updates.
    if (!object->isStaticOrKinematicObject()) object->activate(true);
    return true;
  }
};

constexpr btScalar kRestSecondsBeforeSleep = 0.5f;
constexpr int kSolverIterations = 6;
// Bullet's own rest time, held after a body is made or let go.
constexpr float kAwakeSecondsAfterLettingGo = 2.f;

// Computed from the shape and the current transform, not read from the broadphase, so it is right
// even just after a move. The object must still have its shape.
void AabbOf(const btCollisionObject& object, btVector3& min, btVector3& max) {
  object.getCollisionShape()->getAabb(object.getWorldTransform(), min, max);
}

}  // namespace

PhysicsWorld::PhysicsWorld(World& world) : world_(&world) {
  configuration_ = std::make_unique<btDefaultCollisionConfiguration>();
  dispatcher_ = std::make_unique<btCollisionDispatcher>(configuration_.get());
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  broadphase_->getOverlappingPairCache()->setOverlapFilterCallback(&filter_);
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  dynamics_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(),
                                                        configuration_.get());
  dynamics_->setGravity(ToBt(gravity_));
  // Static colliders sleep, so their boxes are not recomputed every step; the sync updates the ones that
  // move.
  dynamics_->setForceUpdateAllAabbs(false);
  // Bodies sleep after half a second at rest (Bullet's own two seconds kept every fallen ragdoll in
  // the solver for most of its life). The rest time is Bullet's single setting for the process.
  gDeactivationTime = kRestSecondsBeforeSleep;
  // Six passes of the solver instead of Bullet's ten: what the game solves is ragdolls (limbs jointed
  // straight to the torso) and light props on the ground, which settle as well with six; solving a
  // team match's fallen fighters was about a seventh of its frame.
  dynamics_->getSolverInfo().m_numIterations = kSolverIterations;
}

PhysicsWorld::~PhysicsWorld() {
  joints_.Clear(*dynamics_);
  for (auto& b : bodies_) {
    if (!b->parked) dynamics_->removeRigidBody(b->body.get());
    BodySettings::CatchUpParked(*b);
    b->rigidbody->velocity_ = ToGlm(b->body->getLinearVelocity());
    b->rigidbody->angularVelocity_ = ToGlm(b->body->getAngularVelocity());
    b->rigidbody->record_ = nullptr;
  }
  for (auto& c : colliders_) {
    if (c->object) dynamics_->removeCollisionObject(c->object.get());
    c->collider->record_ = nullptr;
  }
  bodies_.clear();  // before the colliders: a body's compound points at their shapes
  colliders_.clear();
}

PhysicsWorld* PhysicsWorld::Current() {
  return running && running->world_ == World::CurrentOrNull() ? running : nullptr;
}

PhysicsWorld* PhysicsWorld::Running() {
  return running;
}

void PhysicsWorld::SetRunning(PhysicsWorld* physics) {
  running = physics;
}

void PhysicsWorld::AdoptLive() {
  // Bodies go first so that Attach finds their records; otherwise AddBody would have to attach
  // their colliders a second time. The test on record_ skips what is already in, so calling this
  // again is harmless.
  for (Component* c : world_->FindObjectsOfType(Rigidbody::StaticType()))
    if (auto* body = static_cast<Rigidbody*>(c); body->isActiveAndEnabled() && !body->record_) AddBody(*body);
  for (Component* c : world_->FindObjectsOfType(Collider::StaticType()))
    if (auto* collider = static_cast<Collider*>(c); collider->isActiveAndEnabled() && !collider->record_)
      AddCollider(*collider);
  for (Component* c : world_->FindObjectsOfType(Joint::StaticType()))
    if (auto* joint = static_cast<Joint*>(c); joint->isActiveAndEnabled() && !joint->record_)
      AddJoint(*joint);
}

// Colliders.

void PhysicsWorld::AddCollider(Collider& collider) {
  assert(!collider.record_ && "a collider entered the physics world twice");
  auto record = std::make_unique<ColliderRecord>();
  record->collider = &collider;
  record->serial = nextSerial_++;
  collider.record_ = record.get();
  // Taken before the pointer is moved into the list. The record itself stays at the same heap
  // address however the list grows.
  ColliderRecord& r = *record;
  colliders_.push_back(std::move(record));
  fresh_.push_back(&r);
  Attach(r);
}

void PhysicsWorld::RemoveCollider(Collider& collider, bool quiet) {
  ColliderRecord* r = collider.record_;
  if (!r) return;
  // The ended overlaps are collected while the record lives and told only at the end, when the
  // collider is fully out and a hook may change the world again.
  std::vector<TriggerPair> exits = Detach(*r);
  filter_.Forget(r);
  std::erase(fresh_, r);
  collider.record_ = nullptr;
  EraseRecord(colliders_, r);
  if (!quiet) DeliverExits(exits);
}

void PhysicsWorld::Attach(ColliderRecord& r) {
  Collider& c = *r.collider;
  const GameObject& object = c.gameObject();
  // From here to the scale, what the shape was built from is noted; SyncCollider compares against
  // it. It is noted even if the build fails, so a bad shape is not retried until its data or scale
  // changes.
  r.layer = object.layer;
  r.parentAtAttach = object.parent();
  r.askedTrigger = c.isTrigger;
  r.built = c.Shape();
  PhysicsPose pose = PhysicsPose::Of(object);
  r.builtScale = pose.scale;
  std::string problem;
  r.shape = ShapeFactory::Build(r.built, pose.scale, r.mesh, problem);
  // Speaks once per record, since Attach may run many times for it; SyncCollider re-arms it when
  // the shape data changes.
  auto warn = [&](const std::string& what) {
    if (!r.warned) Log::Warning("physics: " + c.Describe() + " " + what);
    r.warned = true;
  };
  if (!r.shape) {
    if (!problem.empty()) warn("takes no part in physics: " + problem);
    return;
  }
  bool mesh = r.built.kind == ColliderShape::Kind::Mesh;
  r.trigger = c.isTrigger && !mesh;
  if (mesh && c.isTrigger) warn("is a mesh, which cannot be a trigger; it stays solid");
  Rigidbody* rigidbody = c.attachedRigidbody();
  BodyRecord* body = rigidbody ? rigidbody->record_ : nullptr;
  if (mesh && body) {
    warn("is a mesh under a Rigidbody; meshes are static, so it stays where it is");
    body = nullptr;
  }
  r.body = body;
  if (body && !r.trigger) {
    // A re-attached collider keeps its old serial, so it must go back to its old place, not to the
    // end. With serials 3 and 8 present, serial 5 is inserted at index 1, and compound children
    // keep matching solids by index.
    auto at = std::lower_bound(body->solids.begin(), body->solids.end(), r.serial,
                               [](const ColliderRecord* s, uint64_t serial) { return s->serial < serial; });
    body->solids.insert(at, &r);
    RebuildBodyShape(*body);
    return;
  }
  MakeStandalone(r, pose);
}

void PhysicsWorld::MakeStandalone(ColliderRecord& r, const PhysicsPose& objectPose) {
  r.object = std::make_unique<btCollisionObject>();
  btCollisionObject& o = *r.object;
  o.setCollisionShape(r.shape.get());
  o.setUserPointer(&r);
  o.setUserIndex(static_cast<int>(BulletProxyKind::Collider));
  // A new btCollisionObject starts out static. Both bits are cleared so that exactly one of them
  // is set below.
  int flags =
      o.getCollisionFlags() & ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  // Contacts with a trigger are still found, which the tracker needs, but they push nothing.
  if (r.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  if (r.body) {
    // A trigger riding a body follows its Transform like a kinematic body, and stays awake to notice
    // sleeping bodies.
    o.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    o.forceActivationState(DISABLE_DEACTIVATION);
    r.moving = true;
  } else {
    o.setCollisionFlags(flags | btCollisionObject::CF_STATIC_OBJECT);
    // Forced, because a plain change of activation state can be refused by Bullet for some states.
    o.forceActivationState(ISLAND_SLEEPING);
  }
  r.pose = PhysicsPose::WithCenter(objectPose, r.built.center);
  o.setWorldTransform(ToBt(r.pose));
  o.setInterpolationWorldTransform(o.getWorldTransform());
  dynamics_->addCollisionObject(&o, kGroup, kMask);
  btVector3 min, max;
  AabbOf(o, min, max);
  // A sleeping body would not notice a collider appearing in or under it.
  WakeIn(min, max);
  ForgetQuerySync();
}

// Undoes Attach for either kind of collider but keeps the record and its serial. With `bodyGoing`
// the body's shape is not rebuilt, so the caller must already have taken the body out of the world
// and must destroy it next.
std::vector<TriggerPair> PhysicsWorld::Detach(ColliderRecord& r, bool bodyGoing) {
  std::vector<TriggerPair> exits;
  if (r.object) {
    exits = tracker_.Forget(r.serial, r.collider);
    // The box is read now, since the object is gone by the time WakeIn runs.
    btVector3 min, max;
    AabbOf(*r.object, min, max);
    dynamics_->removeCollisionObject(r.object.get());
    r.object.reset();
    WakeIn(min, max);  // what rested on it falls
  } else if (r.body) {
    // There is no object of its own here, so 0 stands in for the serial; real serials start at 1.
    exits = tracker_.Forget(0, r.collider);
    std::erase(r.body->solids, &r);
    BodyRecord* body = r.body;
    r.body = nullptr;
    if (!bodyGoing) RebuildBodyShape(*body);
  }
  r.body = nullptr;
  // Only now, after RebuildBodyShape has given the body a shape without this one. The mesh follows
  // because the shape reads its arrays.
  r.shape.reset();
  r.mesh.reset();
  r.moving = false;
  ForgetQuerySync();
  return exits;
}

void PhysicsWorld::Reattach(ColliderRecord& r) {
  std::vector<TriggerPair> exits = Detach(r);
  Attach(r);
  // Told after Attach, so hooks meet the collider already back in place.
  DeliverExits(exits);
}

// Swaps the shape in place for new data or a new scale. Unlike Reattach, it does not make the
// tracker forget the collider's overlaps.
void PhysicsWorld::RebuildShape(ColliderRecord& r, const ColliderShape& shape,
                                const PhysicsPose& objectPose) {
  // Without a shape, Attach never chose between standalone and body, so that choice has to be made
  // now.
  if (!r.shape) {
    Reattach(r);
    return;
  }
  std::string problem;
  std::unique_ptr<BulletMeshStorage> mesh;
  // Built into locals, so a failure leaves the record as it was for Reattach to take apart.
  std::unique_ptr<btCollisionShape> built = ShapeFactory::Build(shape, objectPose.scale, mesh, problem);
  if (!built) {
    Reattach(r);  // takes it out, with the warning
    return;
  }
  r.built = shape;
  r.builtScale = objectPose.scale;
  // The old shape goes only once nothing in Bullet points at it.
  std::unique_ptr<btCollisionShape> old = std::move(r.shape);
  std::unique_ptr<BulletMeshStorage> oldMesh = std::move(r.mesh);
  r.shape = std::move(built);
  r.mesh = std::move(mesh);
  if (r.object) {
    // Taken out and added again because Bullet's cached pairs and collision algorithms were chosen
    // for the old shape.
    dynamics_->removeCollisionObject(r.object.get());
    r.object->setCollisionShape(r.shape.get());
    r.pose = PhysicsPose::WithCenter(objectPose, shape.center);
    r.object->setWorldTransform(ToBt(r.pose));
    dynamics_->addCollisionObject(r.object.get(), kGroup, kMask);
    btVector3 min, max;
    AabbOf(*r.object, min, max);
    WakeIn(min, max);
  } else if (r.body) {
    RebuildBodyShape(*r.body);
  }
}

// Bodies.

void PhysicsWorld::AddBody(Rigidbody& rigidbody) {
  assert(!rigidbody.record_ && "a Rigidbody entered the physics world twice");
  auto record = std::make_unique<BodyRecord>();
  BodyRecord& b = *record;
  b.rigidbody = &rigidbody;
  b.serial = nextSerial_++;
  rigidbody.record_ = &b;
  bodies_.push_back(std::move(record));

  // A body needs some shape before its first solid arrives, and falls back to this one whenever it
  // has none.
  b.empty = std::make_unique<btEmptyShape>();
  btRigidBody::btRigidBodyConstructionInfo info(0, nullptr, b.empty.get());
  b.body = std::make_unique<btRigidBody>(info);
  b.body->setUserPointer(&b);
  b.body->setUserIndex(static_cast<int>(BulletProxyKind::Body));
  const GameObject& object = rigidbody.gameObject();
  b.layer = object.layer;
  b.kinematic = rigidbody.kinematic_;
  b.pose = Unscaled(PhysicsPose::Of(object));
  btTransform t = ToBt(b.pose);
  b.body->setWorldTransform(t);
  b.body->setInterpolationWorldTransform(t);
  // Noted so that the first SyncBody does not mistake the starting pose for a teleport.
  b.writtenPosition = object.transform.localPosition;
  b.writtenRotation = object.transform.localRotation;
  // Kind and settings come before addRigidBody, because Bullet treats static, kinematic and
  // dynamic bodies differently as they enter.
  BodySettings::ApplyKind(b);
  BodySettings::Apply(b, gravity_, true);
  if (!b.kinematic) {
    b.body->setLinearVelocity(ToBt(rigidbody.velocity_));
    b.body->setAngularVelocity(ToBt(rigidbody.angularVelocity_));
  }
  dynamics_->addRigidBody(b.body.get(), kGroup, kMask);
  // Colliders already in the world that now move with this body.
  for (Collider* c : object.GetComponentsInChildren<Collider>())
    if (c->record_ && c->attachedRigidbody() == &rigidbody) Reattach(*c->record_);
  ForgetQuerySync();
}

void PhysicsWorld::RemoveBody(Rigidbody& rigidbody, bool quiet) {
  BodyRecord* b = rigidbody.record_;
  if (!b) return;
  BodySettings::CatchUpParked(*b);
  rigidbody.velocity_ = ToGlm(b->body->getLinearVelocity());
  rigidbody.angularVelocity_ = ToGlm(b->body->getAngularVelocity());
  std::vector<TriggerPair> exits = tracker_.Forget(b->serial, nullptr);
  joints_.ForgetBody(b, *dynamics_);
  if (!b->parked) dynamics_->removeRigidBody(b->body.get());
  b->parked = false;
  std::vector<ColliderRecord*> riders = b->solids;
  for (auto& c : colliders_)
    if (c->body == b && c->object) riders.push_back(c.get());
  for (ColliderRecord* c : riders) {
    std::vector<TriggerPair> ended = Detach(*c, true);
    exits.insert(exits.end(), ended.begin(), ended.end());
  }
  rigidbody.record_ = nullptr;
  EraseRecord(bodies_, b);
  // The colliders stay, static now; from a destructor they go too, as their object is going.
  for (ColliderRecord* c : riders) {
    if (quiet) {
      filter_.Forget(c);
      std::erase(fresh_, c);
      c->collider->record_ = nullptr;
      EraseRecord(colliders_, c);
    } else {
      Attach(*c);
    }
  }
  ForgetQuerySync();
  if (!quiet) DeliverExits(exits);
}

void PhysicsWorld::RebuildBodyShape(BodyRecord& b) {
  btRigidBody& body = *b.body;
  bool inWorld = body.isInWorld();
  if (inWorld) dynamics_->removeRigidBody(&body);
  const GameObject& object = b.rigidbody->gameObject();
  btCollisionShape* shape = b.empty.get();
  std::unique_ptr<btCompoundShape> compound;
  if (b.solids.size() == 1 && &b.solids[0]->collider->gameObject() == &object &&
      b.solids[0]->built.center == glm::vec3(0.f)) {
    // One shape at the body's origin needs no compound around it.
    shape = b.solids[0]->shape.get();
    b.solids[0]->local = PhysicsPose{};
  } else if (!b.solids.empty()) {
    compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
    PhysicsPose frame = Unscaled(PhysicsPose::Of(object));
    for (ColliderRecord* s : b.solids) {
      s->local = PhysicsPose::Relative(
          frame, PhysicsPose::WithCenter(PhysicsPose::Of(s->collider->gameObject()), s->built.center));
      compound->addChildShape(ToBt(s->local), s->shape.get());
    }
    shape = compound.get();
  }
  body.setCollisionShape(shape);
  b.compound = std::move(compound);
  BodySettings::ApplyMass(b);
  BodySettings::ApplyContinuous(b);
  if (inWorld) dynamics_->addRigidBody(&body, kGroup, kMask);
  body.activate(true);
  if (b.parked) UpdateParking(b);  // solids make it part of the world again, for queries too
  ForgetQuerySync();
}

void PhysicsWorld::UpdateParking(BodyRecord& b) {
  const bool park = b.kinematic && b.solids.empty() && !b.pinsMoving;
  if (park == b.parked) return;
  b.parked = park;
  if (park) {
    dynamics_->removeRigidBody(b.body.get());
    b.parkedTo = b.body->getInterpolationWorldTransform();
    b.parkedMoveKept = false;
    return;
  }
  BodySettings::CatchUpParked(b);
  dynamics_->addRigidBody(b.body.get(), kGroup, kMask);
  b.body->activate(true);
}

void PhysicsWorld::SetKinematic(BodyRecord& b, bool kinematic) {
  if (b.kinematic == kinematic) return;
  btRigidBody& body = *b.body;
  if (!b.parked) dynamics_->removeRigidBody(&body);
  BodySettings::CatchUpParked(b);
  b.parked = false;  // back in the world; the next step's sync parks it again if it should be
  b.kinematic = kinematic;
  const GameObject& object = b.rigidbody->gameObject();
  PhysicsPose pose = Unscaled(PhysicsPose::Of(object));
  btTransform t = ToBt(pose);
  body.setWorldTransform(t);
  if (kinematic) {
    body.setInterpolationWorldTransform(t);
    body.setLinearVelocity(btVector3(0, 0, 0));
    body.setAngularVelocity(btVector3(0, 0, 0));
    b.pose = pose;
  } else {
    // Let go where its Transform is now, still moving as its last kinematic move did.
    b.writtenPosition = object.transform.localPosition;
    b.writtenRotation = object.transform.localRotation;
  }
  BodySettings::ApplyKind(b);
  BodySettings::Apply(b, gravity_, true);
  dynamics_->addRigidBody(&body, kGroup, kMask);
  body.activate(true);
  ForgetQuerySync();
}

void PhysicsWorld::Refresh(btCollisionObject& object) {
  dynamics_->removeCollisionObject(&object);
  dynamics_->addCollisionObject(&object, kGroup, kMask);
}

void PhysicsWorld::RefreshBody(BodyRecord& b) {
  if (b.parked) return;  // filtered anew when it comes back
  dynamics_->removeRigidBody(b.body.get());
  dynamics_->addRigidBody(b.body.get(), kGroup, kMask);
  b.body->activate(true);
}

// Joints.

void PhysicsWorld::AddJoint(Joint& joint) {
  joints_.Add(joint);
}

void PhysicsWorld::RemoveJoint(Joint& joint) {
  joints_.Remove(joint, *dynamics_);
}

// The step.

void PhysicsWorld::Step(float seconds) {
  assert(!stepping_ && "Physics::Simulate was called from inside a physics step");
  if (!(seconds > 0)) return;
  stepping_ = true;
  SyncAll();
  // Bullet works out a kinematic body's velocity from its move when it steps; a parked one keeps its
  // last move for the same, so it lets go with the motion it had when it turns simulated (a ragdoll
  // going limp).
  for (auto& b : bodies_) {
    if (b->parked) {
      b->parkedFrom = b->parkedTo;
      b->parkedTo = b->body->getWorldTransform();
      b->parkedSeconds = seconds;
      b->parkedMoveKept = true;
    }
    if (b->awakeSteps < 0) {
      b->awakeSteps = static_cast<int>(std::ceil(kAwakeSecondsAfterLettingGo / seconds));
      RestWatch::LetGo(*b);
    }
    if (b->awakeSteps > 0) {
      --b->awakeSteps;
      // Held awake only until it is on its way: after that the rest tests may put it to sleep.
      if (!b->rest.onItsWay) b->body->setDeactivationTime(0);
    }
  }
  dynamics_->stepSimulation(seconds, 0);
  WriteBack();
  restWatch_.AfterStep(bodies_, seconds);
  ContactTracker::StepEvents events = tracker_.Collect(*dispatcher_, filter_);
  stepping_ = false;
  Deliver(events);
}

void PhysicsWorld::SyncAll() {
  fresh_.clear();
  // Index loops: a re-attached collider may change the lists' contents but not their length.
  for (size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
  for (size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i]);
  joints_.Sync(*dynamics_);
  joints_.MarkPinning(bodies_);
  for (auto& b : bodies_) UpdateParking(*b);
}

void PhysicsWorld::SyncCollider(ColliderRecord& r) {
  Collider& c = *r.collider;
  const GameObject& object = c.gameObject();
  if (object.parent() != r.parentAtAttach || c.isTrigger != r.askedTrigger) {
    Reattach(r);
    return;
  }
  ColliderShape shape = c.Shape();
  if (!r.object) {
    // A solid of a body's compound: the body's sync places it, only its shape and scale matter here.
    glm::vec3 scale = PhysicsPose::ScaleOf(object);
    if (shape != r.built || scale != r.builtScale) {
      r.warned = r.warned && shape == r.built;  // new data deserves its own warning
      RebuildShape(r, shape, PhysicsPose::Of(object));
    }
    return;
  }
  if (object.layer != r.layer) {
    r.layer = object.layer;
    Refresh(*r.object);
  }
  // Most standalone colliders are the level's, and stand still: comparing the local transforms is
  // far cheaper than composing the pose through every parent.
  if (shape == r.built && r.placedFrom.Holds(object)) return;
  PhysicsPose pose = PhysicsPose::Of(object);
  if (shape != r.built || pose.scale != r.builtScale) {
    r.warned = r.warned && shape == r.built;  // new data deserves its own warning
    RebuildShape(r, shape, pose);
    r.placedFrom.Clear();
    return;
  }
  PhysicsPose placed = PhysicsPose::WithCenter(pose, r.built.center);
  if (placed != r.pose) MoveStandalone(r, placed);
  r.placedFrom.Take(object);
}

void PhysicsWorld::MoveStandalone(ColliderRecord& r, const PhysicsPose& pose) {
  btCollisionObject& o = *r.object;
  btVector3 oldMin, oldMax, min, max;
  AabbOf(o, oldMin, oldMax);
  r.pose = pose;
  r.placedFrom.Clear();
  o.setWorldTransform(ToBt(pose));
  o.setInterpolationWorldTransform(o.getWorldTransform());
  dynamics_->updateSingleAabb(&o);
  AabbOf(o, min, max);
  if (!r.body) {
    // Bodies resting where it was, or lying where it went, must notice.
    min.setMin(oldMin);
    max.setMax(oldMax);
    WakeIn(min, max);
  }
  if (!r.moving) {
    r.moving = true;
    ForgetQuerySync();
  }
}

void PhysicsWorld::SyncBody(BodyRecord& b) {
  const GameObject& object = b.rigidbody->gameObject();
  btRigidBody& body = *b.body;
  if (object.layer != b.layer) {
    b.layer = object.layer;
    RefreshBody(b);
  }
  BodySettings::Apply(b, gravity_, false);
  if (b.kinematic) {
    PhysicsPose pose = Unscaled(PhysicsPose::Of(object));
    if (pose != b.pose) {
      b.pose = pose;
      // Only the target pose: Bullet derives the body's velocity from the move when it steps.
      body.setWorldTransform(ToBt(pose));
      if (!b.parked) dynamics_->updateSingleAabb(&body);
      if (b.pinsMoving) joints_.WakeJoinedTo(&b);
    }
    if (b.compound && body.getCollisionShape() == b.compound.get()) {
      // Colliders on animated children (a head on its bone) move within the body.
      bool moved = false;
      for (size_t i = 0; i < b.solids.size(); ++i) {
        ColliderRecord& s = *b.solids[i];
        PhysicsPose local = PhysicsPose::Relative(
            pose, PhysicsPose::WithCenter(PhysicsPose::Of(s.collider->gameObject()), s.built.center));
        if (local == s.local) continue;
        s.local = local;
        b.compound->updateChildTransform(static_cast<int>(i), ToBt(local), false);
        moved = true;
      }
      if (moved) b.compound->recalculateLocalAabb();
    }
    return;
  }
  const Transform& t = object.transform;
  if (t.localPosition != b.writtenPosition || t.localRotation != b.writtenRotation) {
    // Game code moved the body: it goes there, keeping its velocity.
    PhysicsPose pose = Unscaled(PhysicsPose::Of(object));
    btTransform moved = ToBt(pose);
    body.setWorldTransform(moved);
    body.setInterpolationWorldTransform(moved);
    dynamics_->updateSingleAabb(&body);
    body.activate(true);
    b.pose = pose;
    b.writtenPosition = t.localPosition;
    b.writtenRotation = t.localRotation;
  }
  b.velocityBeforeStep = ToGlm(body.getLinearVelocity());
}

// Dynamic bodies are left out: a teleport of one by game code reaches Bullet at the next SyncAll.
void PhysicsWorld::SyncMoving() {
  // Colliders made since the last step or query may have had their fields set after they entered.
  for (size_t i = 0; i < fresh_.size(); ++i) SyncCollider(*fresh_[i]);
  fresh_.clear();
  if (!querySyncValid_) {
    queryColliders_.clear();
    queryBodies_.clear();
    for (auto& c : colliders_)
      if (c->object && c->moving) queryColliders_.push_back(c.get());
    for (auto& b : bodies_)
      if (b->kinematic) queryBodies_.push_back(b.get());
    querySyncValid_ = true;
  }
  for (BodyRecord* b : queryBodies_) {
    // Nothing of a body without solid shapes can be met (a living character's ragdoll limbs).
    if (b->solids.empty()) continue;
    PhysicsPose pose = Unscaled(PhysicsPose::Of(b->rigidbody->gameObject()));
    if (pose == b->pose) continue;
    b->pose = pose;
    // The interpolation pose is left alone, so the next step still sees the whole move. A body
    // taken from x 0 to 1 by a query and on to 3 by a 0.5 s step gets a speed of 6.
    b->body->setWorldTransform(ToBt(pose));
    dynamics_->updateSingleAabb(b->body.get());
  }
  for (ColliderRecord* r : queryColliders_) {
    PhysicsPose placed = PhysicsPose::WithCenter(PhysicsPose::Of(r->collider->gameObject()), r->built.center);
    if (placed != r->pose) MoveStandalone(*r, placed);
  }
}

void PhysicsWorld::WriteBack() {
  for (auto& record : bodies_) {
    BodyRecord& b = *record;
    if (b.kinematic) {
      // Known only after the step, in which Bullet worked it out from the move.
      b.velocityBeforeStep = ToGlm(b.body->getLinearVelocity());
      continue;
    }
    const btTransform& t = b.body->getWorldTransform();
    PhysicsPose pose{ToGlm(t.getOrigin()), ToGlm(t.getRotation())};
    if (pose == b.pose) continue;  // asleep, or held still
    b.pose = pose;
    Transform& transform = b.rigidbody->transform();
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);
    // Read back from the Transform, not computed, so the exact comparison in SyncBody holds even
    // after rounding in a parent's space.
    b.writtenPosition = transform.localPosition;
    b.writtenRotation = transform.localRotation;
  }
}

void PhysicsWorld::Deliver(const ContactTracker::StepEvents& events) {
  std::vector<TriggerPair> deferred = std::move(deferredExits_);
  deferredExits_.clear();
  for (const TriggerPair& pair : deferred) PhysicsMessenger::TriggerExit(pair);
  for (const TriggerPair& pair : events.exits) PhysicsMessenger::TriggerExit(pair);
  for (const TriggerPair& pair : events.enters) {
    // Any hook may take a side out, which ends the overlap: each side hears of it only while it lasts.
    for (bool firstSide : {true, false}) {
      // Looked up anew for each side, because the hook before may have removed the pair or moved
      // it in memory.
      TriggerPair* live = tracker_.FindInside(pair);
      if (!live) break;
      (firstSide ? live->toldFirst : live->toldSecond) = true;
      PhysicsMessenger::TriggerEnter(pair, firstSide);
    }
  }
  for (const ContactEvent& contact : events.contacts) PhysicsMessenger::CollisionEnter(contact);
}

void PhysicsWorld::DeliverExits(const std::vector<TriggerPair>& exits) {
  if (stepping_) {
    deferredExits_.insert(deferredExits_.end(), exits.begin(), exits.end());
    return;
  }
  for (const TriggerPair& pair : exits) PhysicsMessenger::TriggerExit(pair);
}

void PhysicsWorld::WakeIn(const btVector3& aabbMin, const btVector3& aabbMax) {
  // Only simulated bodies sleep; a world of static and kinematic ones (an arena of characters) has
  // nothing to wake, and the box query is most of the cost of moving a collider.
  if (std::none_of(bodies_.begin(), bodies_.end(), [](const auto& b) { return !b->kinematic; })) return;
  WakeCallback wake;
  broadphase_->aabbTest(aabbMin, aabbMax, wake);
}

// Settings.

void PhysicsWorld::SetGravity(const glm::vec3& gravity) {
  gravity_ = gravity;
  dynamics_->setGravity(ToBt(gravity));
  for (auto& b : bodies_) {
    // Bullet passes new world gravity only to bodies that are awake, so each body's settings are
    // applied here too, and dynamic ones are woken to feel it.
    BodySettings::Apply(*b, gravity_, false);
    if (!b->kinematic) b->body->activate(true);
  }
}

void PhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
  if (filter_.LayersCollide(a, b) == collide) return;
  filter_.SetLayersCollide(a, b, collide);
  // Layers wrap into 0..31, so 33 means layer 1 here.
  auto touched = [a, b](int layer) { return layer == (a & 31) || layer == (b & 31); };
  for (auto& c : colliders_)
    if (c->object && touched(c->layer)) Refresh(*c->object);
  for (auto& body : bodies_)
    if (touched(body->layer)) RefreshBody(*body);
}

void PhysicsWorld::SetIgnored(ColliderRecord& a, ColliderRecord& b, bool ignored) {
  if (filter_.IsIgnored(&a, &b) == ignored) return;
  filter_.SetIgnored(&a, &b, ignored);
  // Refreshing one side is enough, since a pair needs both. A solid in a body has no pairs of its
  // own, so the whole body is refreshed.
  if (a.object)
    Refresh(*a.object);
  else if (a.body)
    RefreshBody(*a.body);
}

}  // namespace tps
