#include "kit/RagdollBuilder.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/Ragdoll.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"

namespace tps {
namespace {

enum class Fit { Box, Sphere, Capsule };

struct PartPlan {
  const char* part;
  const char* mesh;
  Fit fit;
  // Without that mesh (a skinned body): the collider's size and centre on a 1.8 m character.
  glm::vec3 size;
  glm::vec3 centre;
  float massShare;
  // The joint to the Body at the part's pivot: swing either way across its axis, and twist.
  float swing1;
  float swing2;
  float twist;
};

// Shares of the mass after common body-segment tables, rounded; the limbs hang along -y.
constexpr PartPlan kPlans[] = {
    {"Body", "Torso", Fit::Box, {0.34f, 0.62f, 0.24f}, {0, 0.3f, 0}, 0.45f, 0, 0, 0},
    {"Head", "HeadMesh", Fit::Sphere, {0.22f, 0.24f, 0.22f}, {0, 0.13f, 0}, 0.08f, 35, 35, 30},
    {"ArmL", "ArmLMesh", Fit::Capsule, {0.11f, 0.6f, 0.11f}, {0, -0.28f, 0}, 0.05f, 80, 80, 30},
    {"ArmR", "ArmRMesh", Fit::Capsule, {0.11f, 0.6f, 0.11f}, {0, -0.28f, 0}, 0.05f, 80, 80, 30},
    {"LegL", "LegLMesh", Fit::Capsule, {0.16f, 0.9f, 0.16f}, {0, -0.43f, 0}, 0.185f, 60, 25, 10},
    {"LegR", "LegRMesh", Fit::Capsule, {0.16f, 0.9f, 0.16f}, {0, -0.43f, 0}, 0.185f, 60, 25, 10},
};

void FitCollider(GameObject& part, glm::vec3 size, glm::vec3 center, Fit fit) {
  switch (fit) {
    case Fit::Box: {
      auto* box = part.AddComponent<BoxCollider>();
      box->size = size;
      box->center = center;
      break;
    }
    case Fit::Sphere: {
      auto* sphere = part.AddComponent<SphereCollider>();
      sphere->radius = 0.5f * std::min({size.x, size.y, size.z});
      sphere->center = center;
      break;
    }
    case Fit::Capsule: {
      auto* capsule = part.AddComponent<CapsuleCollider>();
      capsule->radius = 0.5f * std::min(size.x, size.z);
      capsule->height = size.y;
      capsule->direction = 1;
      capsule->center = center;
      break;
    }
  }
}

}  // namespace

Ragdoll* RagdollBuilder::Build(GameObject& character, float totalMass) {
  GameObject* body = character.Find("Body");
  if (!body) return nullptr;
  // The hips of a 1.8 m character are 0.95 m up.
  const float scale = body->transform.localPosition.y > 0 ? body->transform.localPosition.y / 0.95f : 1.f;
  Rigidbody* torso = nullptr;
  std::vector<Ref<Rigidbody>> limbs;
  for (const PartPlan& plan : kPlans) {
    GameObject* part = plan.part == std::string_view("Body") ? body : body->Find(plan.part);
    if (!part) continue;
    auto* rigidbody = part->GetComponent<Rigidbody>();
    if (!rigidbody) {
      part->layer = character.layer;
      const GameObject* mesh = part->Find(plan.mesh);
      const auto* renderer = mesh ? mesh->GetComponent<MeshRenderer>() : nullptr;
      if (renderer)
        FitCollider(*part, renderer->size, mesh->transform.localPosition, plan.fit);
      else
        FitCollider(*part, plan.size * scale, plan.centre * scale, plan.fit);
      rigidbody = part->AddComponent<Rigidbody>();
      rigidbody->SetKinematic(true);
      rigidbody->mass = totalMass * plan.massShare;
      rigidbody->angularDrag = 0.5f;
      if (torso) {
        auto* joint = part->AddComponent<ConeTwistJoint>();
        joint->connectedBody = torso;
        joint->anchor = glm::vec3(0.f);
        joint->axis = glm::vec3(0.f, plan.part == std::string_view("Head") ? 1.f : -1.f, 0.f);
        joint->swingLimit1 = plan.swing1;
        joint->swingLimit2 = plan.swing2;
        joint->twistLimit = plan.twist;
      }
    }
    if (!torso) torso = rigidbody;
    limbs.push_back(rigidbody);
  }
  auto* ragdoll = character.GetComponent<Ragdoll>();
  if (!ragdoll) ragdoll = character.AddComponent<Ragdoll>();
  // Listed, so bodies the character carries (a weapon, a grenade in hand) never go limp with it.
  if (ragdoll->bodies.empty()) ragdoll->bodies = std::move(limbs);
  // The limbs' colliders only while limp: alive, the game's own colliders (the capsule, a head marker)
  // are what shots strike, and queries pass the living limbs by.
  ragdoll->toggleColliders = true;
  ragdoll->SetSimulated(false);
  return ragdoll;
}

}  // namespace tps
