/*
 * Assembles a blocky character from a tree of pivots and mesh children, and recolours it later.
 * BuildHumanoid creates the tree; ApplyHumanoidLook finds the parts again by path, so names in the
 * two must match. The Humanoid component feeds both from its fields through Look. Changing a field
 * has no effect on a built body until Rebuild or ApplyMaterials is called, and only Rebuild picks
 * up height, head shape or weapon holding.
 */
#include "platform/render/Humanoid.h"

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/MeshRenderer.h"

namespace tps {
namespace {

GameObject* Part(GameObject& parent, const char* name, glm::vec3 position) {
  GameObject* part = World::Current().CreateGameObject(name, &parent);
  part->transform.localPosition = position;
  return part;
}

MeshRenderer* Mesh(GameObject& parent, const char* name, MeshShape shape, glm::vec3 position, glm::vec3 size,
                   const std::string& material) {
  GameObject* part = Part(parent, name, position);
  auto* renderer = part->AddComponent<MeshRenderer>();
  renderer->mesh = shape;
  renderer->size = size;
  renderer->material = material;
  return renderer;
}

// A missing part is skipped, as happens with the weapon path on a character built without one.
void SetMaterial(GameObject& root, const char* path, const std::string& material) {
  if (GameObject* part = root.Find(path))
    if (auto* renderer = part->GetComponent<MeshRenderer>()) renderer->material = material;
}

}  // namespace

void BuildHumanoid(GameObject& root, const HumanoidLook& look) {
  // Removed before the new body is made, so that paths such as Body/Torso lead to a single body.
  if (GameObject* old = root.Find("Body")) World::Current().DestroyImmediate(old);
  // Proportions of a 1.8 m figure, scaled to the height asked for.
  const float s = look.height / 1.8f;
  GameObject* body = Part(root, "Body", {0.f, 0.95f * s, 0.f});
  Mesh(*body, "Torso", MeshShape::Box, {0.f, 0.33f * s, 0.f}, glm::vec3(0.46f, 0.62f, 0.26f) * s, look.shirt);

  GameObject* head = Part(*body, "Head", {0.f, 0.66f * s, 0.f});
  Mesh(*head, "HeadMesh", look.head, {0.f, 0.14f * s, 0.f}, glm::vec3(0.24f, 0.27f, 0.25f) * s, look.skin);
  Mesh(*head, "Hair", MeshShape::Box, {0.f, 0.27f * s, -0.015f * s}, glm::vec3(0.25f, 0.07f, 0.25f) * s,
       look.hair);

  // Side -1 is left and +1 right, which also signs the x offset: the arms pivot at -0.3 and 0.3
  // times s.
  for (int side = -1; side <= 1; side += 2) {
    const bool right = side > 0;
    GameObject* arm =
        Part(*body, right ? "ArmR" : "ArmL", {0.3f * s * static_cast<float>(side), 0.6f * s, 0.f});
    // The mesh hangs below its pivot, so turning the pivot swings the limb from the shoulder; the
    // legs work alike.
    Mesh(*arm, right ? "ArmRMesh" : "ArmLMesh", MeshShape::Capsule, {0.f, -0.28f * s, 0.f},
         glm::vec3(0.13f, 0.62f, 0.13f) * s, look.shirt);
    GameObject* leg = Part(*body, right ? "LegR" : "LegL", {0.12f * s * static_cast<float>(side), 0.f, 0.f});
    Mesh(*leg, right ? "LegRMesh" : "LegLMesh", MeshShape::Capsule, {0.f, -0.46f * s, 0.f},
         glm::vec3(0.17f, 0.95f, 0.17f) * s, look.pants);
    if (look.holdsWeapon) {
      // Both arms reach forward to hold the weapon at the chest.
      arm->transform.localRotation = glm::quat(glm::radians(glm::vec3(-75.f, right ? 0.f : 25.f, 0.f)));
    }
  }
  if (look.holdsWeapon) {
    // Relies on the loop above having created ArmR.
    GameObject* armR = body->Find("ArmR");
    Mesh(*armR, "Weapon", MeshShape::Box, {0.f, -0.55f * s, 0.12f * s}, glm::vec3(0.07f, 0.12f, 0.55f) * s,
         look.weapon);
    // The weapon points along the body's forward axis while the arm points down-forward.
    armR->Find("Weapon")->transform.localRotation = glm::quat(glm::radians(glm::vec3(75.f, 0.f, 0.f)));
  }
}

void ApplyHumanoidLook(GameObject& root, const HumanoidLook& look) {
  SetMaterial(root, "Body/Torso", look.shirt);
  SetMaterial(root, "Body/Head/HeadMesh", look.skin);
  SetMaterial(root, "Body/Head/Hair", look.hair);
  SetMaterial(root, "Body/ArmL/ArmLMesh", look.shirt);
  SetMaterial(root, "Body/ArmR/ArmRMesh", look.shirt);
  SetMaterial(root, "Body/ArmR/Weapon", look.weapon);
  SetMaterial(root, "Body/LegL/LegLMesh", look.pants);
  SetMaterial(root, "Body/LegR/LegRMesh", look.pants);
}

TPS_REFLECT(Humanoid, Behaviour) {
  type.Field("skin", &Humanoid::skin);
  type.Field("hair", &Humanoid::hair);
  type.Field("shirt", &Humanoid::shirt);
  type.Field("pants", &Humanoid::pants);
  type.Field("weapon", &Humanoid::weapon);
  type.Field("head", &Humanoid::head);
  type.Field("height", &Humanoid::height);
  type.Field("holdsWeapon", &Humanoid::holdsWeapon);
  type.Operation("Rebuild", &Humanoid::Rebuild);
  type.Operation("ApplyMaterials", &Humanoid::ApplyMaterials);
}

HumanoidLook Humanoid::Look() const {
  // Values go in by position and must follow HumanoidLook's member order; the first five are all
  // strings, so a swap would still compile.
  return HumanoidLook{skin, hair, shirt, pants, weapon, head, height, holdsWeapon};
}

void Humanoid::Awake() {
  // Keeps an existing body as it is, even where the fields differ from it.
  if (!gameObject().Find("Body")) BuildHumanoid(gameObject(), Look());
}

void Humanoid::Rebuild() {
  BuildHumanoid(gameObject(), Look());
}

void Humanoid::ApplyMaterials() {
  ApplyHumanoidLook(gameObject(), Look());
}

}  // namespace tps
