/*
 * Answers a shot's ray by plain arithmetic against spheres placed on scene objects. Each query
 * looks the targets up afresh, so moved or added ones count at once, and the nearest accepted
 * entry is left in the hit.
 */
#include "KitTestTarget.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(KitTestTarget, Behaviour) {
  type.Field("radius", &KitTestTarget::radius);
}

namespace {

bool Under(const GameObject& object, const GameObject* ancestor) {
  // Starts at the object itself, so ignoring a character skips its own sphere as well as its
  // children's.
  for (const GameObject* g = &object; g; g = g->parent())
    if (g == ancestor) return true;
  return false;
}

}  // namespace

bool KitTestTarget::Cast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                         const QueryFilter& filter, RaycastHit& hit) {
  glm::vec3 d = glm::normalize(direction);
  bool found = false;
  for (KitTestTarget* target : FindObjectsOfType<KitTestTarget>()) {
    GameObject& object = target->gameObject();
    if (!(filter.layerMask & (1u << object.layer))) continue;
    if (filter.ignoreObject && Under(object, filter.ignoreObject)) continue;
    glm::vec3 toCenter = object.transform.Position() - origin;
    float along = glm::dot(toCenter, d);
    // Squared distance from the centre to the ray. With a centre at (3, 0.3, 0), a ray along x and
    // radius 0.5, this is 9.09 - 9 = 0.09, under 0.25, and the entry is 3 - 0.4 = 2.6.
    float miss2 = glm::dot(toCenter, toCenter) - along * along;
    float r2 = target->radius * target->radius;
    if (miss2 > r2) continue;
    float entry = along - std::sqrt(r2 - miss2);
    // A ray that starts inside a sphere has a negative entry and passes it by; at equal distances
    // the first one found stays.
    if (entry < 0 || entry > maxDistance || (found && entry >= hit.distance)) continue;
    found = true;
    hit = RaycastHit{};
    hit.distance = entry;
    hit.point = origin + d * entry;
    hit.normal = glm::normalize(hit.point - object.transform.Position());
    hit.gameObject = &object;
  }
  return found;
}

}  // namespace tps
