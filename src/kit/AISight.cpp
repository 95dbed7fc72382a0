#include "kit/AISight.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "kit/ShotResolver.h"
#include "platform/core/GameObject.h"

namespace tps {

bool AISight::Under(const GameObject& object, const GameObject& ancestor) {
  for (const GameObject* g = &object; g; g = g->parent())
    if (g == &ancestor) return true;
  return false;
}

bool AISight::InCone(const glm::vec3& eye, const glm::vec3& forward, const glm::vec3& point) const {
  glm::vec3 to = point - eye;
  if (glm::dot(to, to) > range * range) return false;
  glm::vec3 flat(to.x, 0.f, to.z);
  glm::vec3 heading(forward.x, 0.f, forward.z);
  float a = glm::length(flat), b = glm::length(heading);
  if (a < 1e-4f || b < 1e-4f) return true;  // straight above or below: seen
  return glm::dot(flat, heading) / (a * b) >= std::cos(glm::radians(fieldOfView * 0.5f));
}

bool AISight::Clear(const GameObject& self, const GameObject& target, const glm::vec3& eye,
                    const glm::vec3& point) const {
  glm::vec3 to = point - eye;
  float distance = glm::length(to);
  if (distance < 1e-4f) return true;
  QueryFilter filter;
  filter.layerMask = mask;
  filter.ignoreObject = &self;
  // The ray stops short of the point: the target's own body would always be struck, and each shape a
  // ray meets costs a convex cast.
  RaycastHit hit;
  float reach = std::max(distance - targetRadius, distance * 0.5f);
  if (!ShotResolver::Raycast(eye, to / distance, reach, filter, hit)) return true;
  const GameObject* seen = hit.gameObject.Get();
  return seen && (Under(*seen, target) || Under(target, *seen));
}

}  // namespace tps
