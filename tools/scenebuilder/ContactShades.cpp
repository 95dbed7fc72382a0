#include "ContactShades.h"

#include <algorithm>
#include <cmath>

#include "platform/render/ContactShade.h"
#include "platform/render/MeshRenderer.h"

namespace tps::build {
namespace {

// Bases this close to the ground count as standing on it; thinner or smaller pieces (rails, posts,
// kerbs) cast nothing worth the pixels.
constexpr float kOnGround = 0.06f;
constexpr float kLowest = 0.3f;
constexpr float kNarrowest = 0.25f;

glm::vec3 WorldScale(const GameObject& object) {
  glm::vec3 scale(1.f);
  for (const GameObject* o = &object; o; o = o->parent()) scale *= o->transform.localScale;
  return scale;
}

void Shade(GameObject& object) {
  auto* mesh = object.GetComponent<MeshRenderer>();
  if (!mesh || object.GetComponent<ContactShade>()) return;
  if (mesh->mesh != MeshShape::Box && mesh->mesh != MeshShape::Cylinder) return;
  // Lamps, beacons and beams give light; a dark ring round one reads wrong.
  if (mesh->ResolvedMaterial().emissive > 0.5f) return;
  const Transform& t = object.transform;
  if (t.Up().y < 0.995f) return;  // tilted: its footprint is no rectangle on the ground
  const glm::vec3 scale = WorldScale(object);
  const glm::vec3 size = mesh->size * scale;
  const float base = t.Position().y - 0.5f * size.y;
  if (std::abs(base) > kOnGround || size.y < kLowest || std::min(size.x, size.z) < kNarrowest) return;
  auto* shade = object.AddComponent<ContactShade>();
  shade->size = {size.x, size.z};
  shade->height = -0.5f * mesh->size.y;
  shade->reach = std::clamp(0.35f + 0.08f * size.y, 0.45f, 1.2f);
  shade->strength = 0.55f;
}

void Walk(GameObject& object) {
  Shade(object);
  for (const auto& child : object.children()) Walk(*child);
}

}  // namespace

void ShadeWhereItStands(GameObject* root) {
  if (root) Walk(*root);
}

}  // namespace tps::build
