/*
 * Holds the one PhysicsWorld and puts the static Physics calls in front of it. Start builds it,
 * publishes it through PhysicsWorld::SetRunning, adopts the live colliders and adds a fixed-step
 * system that calls Simulate; Stop undoes this. The other calls look up the running instance and,
 * when there is none, do nothing or return a default, so callers need no check of their own.
 * Queries go through ForQuery to get movers in place, turn their arguments into a ray or a Bullet
 * shape on the stack, and leave the search to PhysicsQuery.
 */
#include "platform/physics/Physics.h"

#include <cassert>
#include <memory>

#include <glm/gtx/quaternion.hpp>

#include "platform/app/Facility.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsPose.h"
#include "platform/physics/PhysicsQuery.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Time.h"

namespace tps {
namespace {

constexpr const char* kSystemName = "physics";

// The owner. PhysicsWorld::Running is set from this pointer, so the two have to change together,
// as Start and Stop do.
std::unique_ptr<PhysicsWorld>& Held() {
  static std::unique_ptr<PhysicsWorld> physics;
  return physics;
}

// Queries go against Transforms as they are now, so movers are brought up to date first.
PhysicsWorld* ForQuery() {
  // Null while physics is stopped, which each query tests before it goes on. Only movers are
  // synced here, to keep queries cheap; SyncAll is left to SyncTransforms.
  PhysicsWorld* physics = PhysicsWorld::Running();
  if (physics) physics->SyncMoving();
  return physics;
}

// Called only inside asserts, so a build with NDEBUG has no use of it; the attribute keeps the
// compiler from warning then.
[[maybe_unused]] bool ValidLayer(int layer) {
  return layer >= 0 && layer < 32;
}

// A capsule between two sphere centres, as Bullet builds it: along its own y.
btTransform CapsuleFrame(const glm::vec3& point1, const glm::vec3& point2) {
  // Centres that coincide give no direction to normalize, so the capsule stays unturned. For
  // (0,0,0) and (2,0,0) the turn takes y onto x and the origin is the midpoint (1,0,0).
  glm::vec3 axis = point2 - point1;
  glm::quat turn = glm::length(axis) > 1e-6f ? glm::rotation(glm::vec3(0.f, 1.f, 0.f), glm::normalize(axis))
                                             : glm::quat(1.f, 0.f, 0.f, 0.f);
  return btTransform(ToBt(turn), ToBt((point1 + point2) * 0.5f));
}

const FacilityRegistrar registrar{
    Facility{"physics", 30, [](App&) { Physics::Start(); }, [](App&) { Physics::Stop(); }}};

}  // namespace

// Needs a current world. Stopping first takes the old system out before one of the same name is
// added, and destroys the old PhysicsWorld before the new one is built; assigning over it would
// build the new one while the old still lived.
void Physics::Start() {
  Stop();
  World* world = World::CurrentOrNull();
  assert(world && "Physics::Start runs its system on the current world; make the world first");
  Held() = std::make_unique<PhysicsWorld>(*world);
  PhysicsWorld::SetRunning(Held().get());
  Held()->AdoptLive();
  // The lambda captures nothing and finds the running physics at each step, so it can't hold a
  // stale pointer.
  world->AddSystem(World::Phase::FixedStep, kSystemName, [] { Physics::Simulate(Time::fixedDeltaTime()); });
}

// May be called at any time, also twice or before Start: with nothing held it returns at once.
void Physics::Stop() {
  std::unique_ptr<PhysicsWorld>& held = Held();
  if (!held) return;
  // The World may have been replaced or destroyed since Start, so the stored pointer is only
  // compared until it proves to be the current one, and used after that.
  if (World::CurrentOrNull() == held->world()) held->world()->RemoveSystem(kSystemName);
  // Cleared before the object is destroyed, so that code running during the teardown finds physics
  // stopped and not a half-destroyed world.
  PhysicsWorld::SetRunning(nullptr);
  held.reset();
}

bool Physics::IsRunning() {
  return PhysicsWorld::Running() != nullptr;
}

void Physics::Simulate(float seconds) {
  if (PhysicsWorld* physics = PhysicsWorld::Running()) physics->Step(seconds);
}

void Physics::SyncTransforms() {
  if (PhysicsWorld* physics = PhysicsWorld::Running()) physics->SyncAll();
}

glm::vec3 Physics::gravity() {
  PhysicsWorld* physics = PhysicsWorld::Running();
  return physics ? physics->gravity() : glm::vec3(0.f, -9.81f, 0.f);
}

// The value goes straight to the running physics and isn't kept here: set while stopped, it is
// lost, and gravity() goes on returning its default.
void Physics::SetGravity(glm::vec3 gravity) {
  if (PhysicsWorld* physics = PhysicsWorld::Running()) physics->SetGravity(gravity);
}

// The matrix stores whether layers collide, so the flag is turned round on the way in, and again
// in GetIgnoreLayerCollision.
void Physics::IgnoreLayerCollision(int a, int b, bool ignore) {
  assert(ValidLayer(a) && ValidLayer(b) && "layers are 0 to 31");
  if (PhysicsWorld* physics = PhysicsWorld::Running()) physics->SetLayersCollide(a, b, !ignore);
}

bool Physics::GetIgnoreLayerCollision(int a, int b) {
  assert(ValidLayer(a) && ValidLayer(b) && "layers are 0 to 31");
  PhysicsWorld* physics = PhysicsWorld::Running();
  return physics && !physics->filter().LayersCollide(a, b);
}

// Ignored pairs are kept by collider record, not by Collider, so both sides need a record at the
// time of the call. Otherwise it logs a warning and leaves the pairs as they were.
void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
  PhysicsWorld* physics = PhysicsWorld::Running();
  if (!physics) return;
  if (!a.record_ || !b.record_) {
    Log::Warning("physics: IgnoreCollision(" + a.Describe() + ", " + b.Describe() +
                 ") needs both colliders enabled on active objects; nothing was changed");
    return;
  }
  physics->SetIgnored(*a.record_, *b.record_, ignore);
}

bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
  PhysicsWorld* physics = PhysicsWorld::Running();
  return physics && a.record_ && b.record_ && physics->filter().IsIgnored(a.record_, b.record_);
}

// Shorthand for the overload below: the other filter fields keep their defaults, so triggers are
// skipped and no object is ignored.
bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      uint32_t layerMask, RaycastHit& hit) {
  QueryFilter filter;
  filter.layerMask = layerMask;
  return Raycast(origin, direction, maxDistance, filter, hit);
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                      const QueryFilter& filter, RaycastHit& hit) {
  PhysicsWorld* physics = ForQuery();
  return physics && PhysicsQuery::Raycast(*physics, origin, direction, maxDistance, filter, hit);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance, const QueryFilter& filter) {
  PhysicsWorld* physics = ForQuery();
  return physics ? PhysicsQuery::RaycastAll(*physics, origin, direction, maxDistance, filter)
                 : std::vector<RaycastHit>{};
}

bool Physics::SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction, float maxDistance,
                         const QueryFilter& filter, RaycastHit& hit) {
  PhysicsWorld* physics = ForQuery();
  if (!physics) return false;
  // The floor turns a zero or negative radius into a tiny sphere that Bullet can still sweep.
  btSphereShape sphere(std::max(radius, 1e-4f));
  btTransform from(btQuaternion::getIdentity(), ToBt(origin));
  return PhysicsQuery::Sweep(*physics, sphere, from, direction, maxDistance, filter, hit);
}

bool Physics::CapsuleCast(const glm::vec3& point1, const glm::vec3& point2, float radius,
                          const glm::vec3& direction, float maxDistance, const QueryFilter& filter,
                          RaycastHit& hit) {
  PhysicsWorld* physics = ForQuery();
  if (!physics) return false;
  // Bullet's capsule height is the distance between the sphere centres, without the caps: centres
  // 2 apart with radius 0.5 make a capsule 3 long.
  btCapsuleShape capsule(std::max(radius, 1e-4f), glm::length(point2 - point1));
  return PhysicsQuery::Sweep(*physics, capsule, CapsuleFrame(point1, point2), direction, maxDistance, filter,
                             hit);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius,
                                              const QueryFilter& filter) {
  PhysicsWorld* physics = ForQuery();
  if (!physics) return {};
  btSphereShape sphere(std::max(radius, 1e-4f));
  return PhysicsQuery::Overlap(*physics, sphere, btTransform(btQuaternion::getIdentity(), ToBt(center)),
                               filter);
}

std::vector<Collider*> Physics::OverlapCapsule(const glm::vec3& point1, const glm::vec3& point2, float radius,
                                               const QueryFilter& filter) {
  PhysicsWorld* physics = ForQuery();
  if (!physics) return {};
  btCapsuleShape capsule(std::max(radius, 1e-4f), glm::length(point2 - point1));
  return PhysicsQuery::Overlap(*physics, capsule, CapsuleFrame(point1, point2), filter);
}

std::vector<Collider*> Physics::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                           const glm::quat& rotation, const QueryFilter& filter) {
  PhysicsWorld* physics = ForQuery();
  if (!physics) return {};
  // The sign of an extent doesn't matter, and a flat box gets a minimal thickness: (1, -2, 0)
  // becomes (1, 2, 0.0001).
  glm::vec3 half = glm::max(glm::abs(halfExtents), glm::vec3(1e-4f));
  btBoxShape box(ToBt(half));
  // Bullet counts a box's margin inside its half extents, so it must stay below the thinnest one.
  // With a smallest half extent of 0.02 it is at most 0.01.
  box.setMargin(std::min(box.getMargin(), 0.5f * std::min({half.x, half.y, half.z})));
  return PhysicsQuery::Overlap(*physics, box, btTransform(ToBt(rotation), ToBt(center)), filter);
}

}  // namespace tps
