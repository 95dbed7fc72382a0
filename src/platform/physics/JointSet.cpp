/*
 * Owns the joints' records and the Bullet constraints built for them. Add only makes a record;
 * Sync later builds, replaces or drops its constraint by comparing the record with the joint's
 * present bodies and settings. Joint and record point at each other, so Remove and Clear also
 * reset the joint's pointer.
 */
#include "platform/physics/JointSet.h"

#include <algorithm>
#include <cassert>

#include "platform/core/GameObject.h"
#include "platform/device/Log.h"
#include "platform/physics/Joint.h"
#include "platform/physics/JointBuilder.h"
#include "platform/physics/Rigidbody.h"

namespace tps {

void JointSet::Add(Joint& joint) {
  assert(!joint.record_ && "a joint entered the physics world twice");
  auto record = std::make_unique<JointRecord>();
  record->joint = &joint;
  joint.record_ = record.get();
  joints_.push_back(std::move(record));
}

void JointSet::Remove(Joint& joint, btDiscreteDynamicsWorld& dynamics) {
  JointRecord* j = joint.record_;
  if (!j) return;
  Drop(*j, dynamics);
  joint.record_ = nullptr;
  std::erase_if(joints_, [j](auto& p) { return p.get() == j; });
}

// Must run while the Bullet body still exists, since removeConstraint touches both bodies. The
// record stays, so Sync can join the pair again later.
void JointSet::ForgetBody(const BodyRecord* body, btDiscreteDynamicsWorld& dynamics) {
  for (auto& j : joints_)
    if (j->a == body || j->b == body) Drop(*j, dynamics);
}

void JointSet::Clear(btDiscreteDynamicsWorld& dynamics) {
  for (auto& j : joints_) {
    Drop(*j, dynamics);
    j->joint->record_ = nullptr;
  }
  joints_.clear();
}

void JointSet::MarkPinning(const std::vector<std::unique_ptr<BodyRecord>>& bodies) const {
  for (auto& b : bodies) b->pinsMoving = false;
  for (auto& j : joints_) {
    // Only a kinematic body joined to a dynamic one counts; joints to the world have no `b` and
    // are passed over.
    if (!j->constraint || !j->a || !j->b || j->a->kinematic == j->b->kinematic) continue;
    j->a->pinsMoving = true;
    j->b->pinsMoving = true;
  }
}

void JointSet::WakeJoinedTo(const BodyRecord* body) const {
  for (auto& j : joints_) {
    if (!j->constraint) continue;
    if (j->a == body && j->b) j->b->body->activate(true);
    if (j->b == body) j->a->body->activate(true);
  }
}

void JointSet::Drop(JointRecord& j, btDiscreteDynamicsWorld& dynamics) {
  if (j.constraint) {
    dynamics.removeConstraint(j.constraint.get());
    j.constraint.reset();
  }
  j.a = nullptr;
  j.b = nullptr;
}

void JointSet::Sync(btDiscreteDynamicsWorld& dynamics) {
  for (auto& record : joints_) {
    JointRecord& j = *record;
    Joint& joint = *j.joint;
    Rigidbody* own = joint.gameObject().GetComponent<Rigidbody>();
    BodyRecord* a = own ? own->record_ : nullptr;
    Rigidbody* other = joint.connectedBody.Get();
    BodyRecord* b = other ? other->record_ : nullptr;
    // Tells a joint meant for the world from one whose other body is not available; the latter
    // must not end up pinned to the world.
    bool wantsOther = !joint.connectedBody.GetHandle().IsNone();
    if (!a || (wantsOther && !b) || a == b) {
      Drop(j, dynamics);
      if (!own && !j.warned)
        Log::Warning("physics: " + joint.Describe() + " needs a Rigidbody on its object");
      j.warned = j.warned || !own;
      continue;
    }
    Joint::Settings settings = joint.JointSettings();
    // Build takes the present poses as the rest pose, so rebuilding an unchanged joint would lose
    // its original one.
    if (j.constraint && j.a == a && j.b == b && j.built == settings) continue;
    Drop(j, dynamics);
    j.constraint = JointBuilder::Build(joint, settings, *a->body, b ? b->body.get() : nullptr);
    j.a = a;
    j.b = b;
    j.built = settings;
    dynamics.addConstraint(j.constraint.get(), !joint.enableCollision);
    a->body->activate(true);
    if (b) b->body->activate(true);
  }
}

}  // namespace tps
