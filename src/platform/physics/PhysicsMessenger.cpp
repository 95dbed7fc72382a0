/*
 * Turns trigger pairs and contacts into hook calls on the behaviours of both sides. Each public
 * method picks the side to tell and ends in Tell, which collects the receiving objects and calls
 * the hook on their active behaviours. A hook may destroy objects or components, so everything is
 * held by reference and looked up again before use. A standard exception from one hook is reported
 * to the world, and the remaining behaviours are still called.
 */
#include "platform/physics/PhysicsMessenger.h"

#include <exception>

#include "platform/core/Behaviour.h"
#include "platform/core/World.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"

namespace tps {
namespace {

// An object on its way out (inactive, or waiting for its Destroy) hears nothing more.
bool Listening(const GameObject& object) {
  // The walk up the parents is needed because a pending Destroy on a parent takes this object with
  // it, while it may still count as active.
  if (!object.activeInHierarchy()) return false;
  for (const GameObject* g = &object; g; g = g->parent())
    if (g->IsDestroyPending()) return false;
  return true;
}

// The collider's object hears of its contacts, and so does the object of the body it moves with.
template <class Call>
void Tell(Collider& self, const char* hook, Call call) {
  // The body's object is added only when it differs from the collider's own, or its behaviours
  // would hear the same event twice.
  std::vector<GameObjectRef> targets{&self.gameObject()};
  if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject())
    targets.emplace_back(&body->gameObject());
  for (GameObjectRef& target : targets) {
    GameObject* object = target.Get();
    if (!object || !Listening(*object)) continue;
    // A copy, since a hook that adds or removes components would invalidate iterators into the
    // live list. Components added during the call don't hear this event.
    std::vector<Ref<Component>> components(object->components().begin(), object->components().end());
    for (Ref<Component>& ref : components) {
      // The cast gives null both for a component that is gone and for one that isn't a Behaviour,
      // so one test skips both.
      auto* behaviour = dynamic_cast<Behaviour*>(ref.Get());
      if (!behaviour || !behaviour->isActiveAndEnabled()) continue;
      try {
        call(*behaviour);
      } catch (const std::exception& e) {
        World::Current().ReportError(behaviour, e.what(), hook);
      }
    }
  }
}

void Trigger(const TriggerPair& pair, bool firstSide, bool enter) {
  const Ref<Collider>& self = firstSide ? pair.first : pair.second;
  const Ref<Collider>& other = firstSide ? pair.second : pair.first;
  Collider* s = self.Get();
  if (!s || !other.Get()) return;
  Tell(*s, enter ? "OnTriggerEnter" : "OnTriggerExit", [&](Behaviour& b) {
    // Looked up for each behaviour, because an earlier hook may have destroyed the other collider;
    // the rest then hear nothing.
    if (Collider* o = other.Get()) enter ? b.OnTriggerEnter(*o) : b.OnTriggerExit(*o);
  });
}

// Describes the contact as one side sees it. With the first moving at (1,0,0) and the second at
// rest, the first gets relative velocity (1,0,0) and the second (-1,0,0); the normal flips
// likewise.
Collision Seen(const ContactEvent& c, bool fromFirst) {
  Collision collision;
  const Ref<Collider>& self = fromFirst ? c.first : c.second;
  const Ref<Collider>& other = fromFirst ? c.second : c.first;
  collision.collider = other;
  collision.thisCollider = self;
  if (Collider* o = other.Get()) {
    collision.gameObject = &o->gameObject();
    collision.rigidbody = o->attachedRigidbody();
  }
  collision.point = c.point;
  collision.normal = fromFirst ? c.normalOnFirst : -c.normalOnFirst;
  collision.relativeVelocity =
      fromFirst ? c.firstVelocity - c.secondVelocity : c.secondVelocity - c.firstVelocity;
  collision.impulse = c.impulse;
  return collision;
}

}  // namespace

void PhysicsMessenger::TriggerEnter(const TriggerPair& pair, bool firstSide) {
  Trigger(pair, firstSide, true);
}

void PhysicsMessenger::TriggerExit(const TriggerPair& pair) {
  if (pair.toldFirst) Trigger(pair, true, false);
  if (pair.toldSecond) Trigger(pair, false, false);
}

void PhysicsMessenger::CollisionEnter(const ContactEvent& contact) {
  for (bool fromFirst : {true, false}) {
    Collider* self = (fromFirst ? contact.first : contact.second).Get();
    // Checked again for the second side, after the hooks of the first have run and may have
    // destroyed either collider.
    if (!self || !(fromFirst ? contact.second : contact.first).Get()) continue;
    Collision collision = Seen(contact, fromFirst);
    Tell(*self, "OnCollisionEnter", [&](Behaviour& b) { b.OnCollisionEnter(collision); });
  }
}

}  // namespace tps
