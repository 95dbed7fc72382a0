/*
 * Counts the physics hooks an object gets and writes each to one journal for all probes, which
 * shows their order across objects. The journal outlives a world, so it has to be cleared between
 * tests.
 */
#include "PhysicsTestProbe.h"

#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(PhysicsTestProbe, Behaviour) {
  type.Field("label", &PhysicsTestProbe::label);
  type.Field("disableOtherOnEnter", &PhysicsTestProbe::disableOtherOnEnter);
  type.Field("enters", &PhysicsTestProbe::enters);
  type.Field("exits", &PhysicsTestProbe::exits);
  type.Field("hits", &PhysicsTestProbe::hits);
}

std::vector<std::string>& PhysicsTestProbe::Journal() {
  static std::vector<std::string> journal;
  return journal;
}

void PhysicsTestProbe::Note(const char* what, const GameObject& other) {
  // Without a label, a probe on Door entered by Ball tagged Toy writes Door:Enter(Ball/Toy).
  Journal().push_back((label.empty() ? gameObject().name : label) + ":" + what + "(" + other.name + "/" +
                      other.tag + ")");
}

void PhysicsTestProbe::OnTriggerEnter(Collider& other) {
  ++enters;
  Note("Enter", other.gameObject());
  // Comes after the note, so the entry is in the journal before anything the switch sets off.
  if (disableOtherOnEnter) other.SetEnabled(false);
}

void PhysicsTestProbe::OnTriggerExit(Collider& other) {
  ++exits;
  Note("Exit", other.gameObject());
}

void PhysicsTestProbe::OnCollisionEnter(const Collision& collision) {
  ++hits;
  lastHit = collision;
  // Copied now, since the object may have moved on by the time a test looks.
  positionAtHit = transform().Position();
  Note("Hit", *collision.gameObject);
}

}  // namespace tps
