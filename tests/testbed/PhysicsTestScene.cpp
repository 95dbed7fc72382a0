/*
 * Builds test objects by giving each a collider and then, if asked, a rigid body, and steps the
 * simulation directly. The mass and the kinematic flag together decide whether an object is
 * static, dynamic or kinematic.
 */
#include "PhysicsTestScene.h"

#include "PhysicsTestProbe.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace tps {
namespace {

void AddBody(GameObject& object, float mass, bool kinematic) {
  // No mass and not kinematic means no body at all, which leaves a static collider.
  if (mass <= 0 && !kinematic) return;
  auto* body = object.AddComponent<Rigidbody>();
  // A kinematic body asked for with mass 0 gets 1, so no body is given a zero or negative mass.
  body->mass = mass > 0 ? mass : 1.f;
  body->SetKinematic(kinematic);
}

}  // namespace

GameObject* PhysicsTestScene::Box(World& world, const std::string& name, const glm::vec3& position,
                                  const glm::vec3& size, float mass, bool kinematic) {
  GameObject* object = world.CreateGameObject(name);
  object->transform.localPosition = position;
  object->AddComponent<BoxCollider>()->size = size;
  AddBody(*object, mass, kinematic);
  return object;
}

GameObject* PhysicsTestScene::Sphere(World& world, const std::string& name, const glm::vec3& position,
                                     float radius, float mass, bool kinematic) {
  GameObject* object = world.CreateGameObject(name);
  object->transform.localPosition = position;
  object->AddComponent<SphereCollider>()->radius = radius;
  AddBody(*object, mass, kinematic);
  return object;
}

GameObject* PhysicsTestScene::Floor(World& world) {
  // The centre lies half the 1 m thickness below zero, which puts the top at -0.5 + 0.5 = 0.
  return Box(world, "Floor", glm::vec3(0.f, -0.5f, 0.f), glm::vec3(20.f, 1.f, 20.f));
}

GameObject* PhysicsTestScene::TriggerBox(World& world, const std::string& name, const glm::vec3& position,
                                         const glm::vec3& size) {
  GameObject* object = world.CreateGameObject(name);
  object->transform.localPosition = position;
  auto* box = object->AddComponent<BoxCollider>();
  box->size = size;
  // No Rigidbody is added here, so the trigger is static and the other object has to do the
  // moving.
  box->isTrigger = true;
  // The probe gets no label, so its journal lines begin with the object's name.
  object->AddComponent<PhysicsTestProbe>();
  return object;
}

void PhysicsTestScene::Step(int steps) {
  // Calls no world frame, so only physics advances: 50 steps make one second.
  for (int i = 0; i < steps; ++i) Physics::Simulate(0.02f);
}

}  // namespace tps
