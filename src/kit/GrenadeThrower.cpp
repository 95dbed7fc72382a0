/*
 * Turns a carried count into thrown grenade objects and reports the count to whoever shows it.
 * Throw picks the place and direction, ThrowFrom turns a direction into a launch velocity, and
 * Lob, where both end, spends one grenade, builds the object and copies this component's blast
 * settings onto it. Lob and SetCount change the count and then call Announce, which tells the
 * display first and the listeners after it.
 */
#include "kit/GrenadeThrower.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "kit/Grenade.h"
#include "kit/GrenadeCountDisplay.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(GrenadeThrower, Behaviour) {
  type.Field("count", &GrenadeThrower::count);
  type.Field("maxCount", &GrenadeThrower::maxCount);
  type.Field("grenadeTemplate", &GrenadeThrower::grenadeTemplate);
  type.Field("throwPoint", &GrenadeThrower::throwPoint);
  type.Field("throwSpeed", &GrenadeThrower::throwSpeed);
  type.Field("throwLift", &GrenadeThrower::throwLift);
  type.Field("fuseTime", &GrenadeThrower::fuseTime);
  type.Field("radius", &GrenadeThrower::radius);
  type.Field("damage", &GrenadeThrower::damage);
  type.Field("force", &GrenadeThrower::force);
  type.Field("explosionEffect", &GrenadeThrower::explosionEffect);
  type.Field("shootByID", &GrenadeThrower::shootByID);
  type.Field("shooterID", &GrenadeThrower::shooterID);
  type.Field("display", &GrenadeThrower::display);
  type.Operation("Throw", &GrenadeThrower::ThrowOperation);
  type.Operation("SetCount", &GrenadeThrower::SetCount);
  type.Operation("AddGrenades", &GrenadeThrower::AddGrenades);
}

void GrenadeThrower::Start() {
  Announce();
}

GameObject* GrenadeThrower::Throw() {
  const Transform& from = throwPoint ? throwPoint->transform : transform();
  return ThrowFrom(from.Position(), from.Forward());
}

GameObject* GrenadeThrower::ThrowFrom(const glm::vec3& origin, const glm::vec3& direction) {
  // A direction of almost no length cannot be normalized, so +z stands in for it. The lift is
  // added to the unit heading before the second normalize, so it tilts the throw without changing
  // its speed: a level heading with lift 0.35 rises about 19 degrees and still launches at
  // throwSpeed.
  glm::vec3 heading = glm::length(direction) > 1e-6f ? glm::normalize(direction) : glm::vec3(0.f, 0.f, 1.f);
  return Lob(origin, glm::normalize(heading + glm::vec3(0.f, throwLift, 0.f)) * throwSpeed);
}

GameObject* GrenadeThrower::Lob(const glm::vec3& origin, const glm::vec3& launch) {
  if (count <= 0) return nullptr;
  --count;
  World& world = World::Current();
  const glm::quat still(1.f, 0.f, 0.f, 0.f);
  GameObject* thrown = grenadeTemplate ? world.Instantiate(*grenadeTemplate, origin, still)
                                       : world.CreateGameObject("Grenade");
  thrown->transform.SetPosition(origin);
  auto* grenade = thrown->GetComponent<Grenade>();
  if (!grenade) grenade = thrown->AddComponent<Grenade>();
  grenade->fuseTime = fuseTime;
  grenade->radius = radius;
  grenade->damage = damage;
  grenade->force = force;
  grenade->explosionEffect = explosionEffect;
  grenade->shootByID = shootByID;
  grenade->shooterID = shooterID;
  grenade->thrower = &gameObject();
  if (auto* body = thrown->GetComponent<Rigidbody>())
    body->SetVelocity(launch);
  else
    grenade->velocity = launch;
  Announce();
  return thrown;
}

void GrenadeThrower::SetCount(int value) {
  // The inner max keeps the upper bound at 0 or more, because std::clamp is undefined when its
  // bounds cross. With maxCount 3, a value of 5 becomes 3 and -1 becomes 0.
  int clamped = std::clamp(value, 0, std::max(0, maxCount));
  if (clamped == count) return;
  count = clamped;
  Announce();
}

void GrenadeThrower::Announce() {
  if (GrenadeCountDisplay* shown = display.Get()) shown->UpdateCount(count, maxCount);
  // Loops over a copy, so a listener that adds another one does not invalidate the iteration.
  for (const auto& listener : std::vector(countListeners_)) listener(count, maxCount);
}

}  // namespace tps
