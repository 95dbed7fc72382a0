/*
 * Finds the nearest living target for a bot, from lists of tagged objects shared by all callers. A
 * list is gathered once per tag, frame and world, so many bots thinking in one frame cost one
 * search; Forget makes the lists stale at once.
 */
#include "kit/AITargets.h"

#include <cstdint>

#include <glm/geometric.hpp>

#include "kit/AISight.h"
#include "kit/Health.h"
#include "platform/core/World.h"
#include "platform/time/Time.h"

namespace tps {
namespace {

struct TagList {
  std::string tag;
  const World* world = nullptr;
  int64_t frame = -1;
  std::vector<GameObjectRef> objects;
};

std::vector<TagList>& Lists() {
  static std::vector<TagList> lists;
  return lists;
}

}  // namespace

// The reference is good until a call with a new tag, which may grow the vector and move the lists.
const std::vector<GameObjectRef>& AITargets::WithTag(const std::string& tag) {
  const World& world = World::Current();
  int64_t frame = Time::frameCount();
  TagList* list = nullptr;
  for (TagList& l : Lists())
    if (l.tag == tag) list = &l;
  if (!list) {
    list = &Lists().emplace_back();
    list->tag = tag;
  }
  if (list->world != &world || list->frame != frame) {
    list->world = &world;
    list->frame = frame;
    list->objects.clear();
    for (GameObject* g : world.FindGameObjectsWithTag(tag)) list->objects.emplace_back(g);
  }
  return list->objects;
}

void AITargets::Forget() {
  for (TagList& l : Lists()) l.frame = -1;
}

Health* AITargets::HealthOf(GameObject& object) {
  if (auto* h = object.GetComponentInParent<Health>()) return h;
  return object.GetComponentInChildren<Health>();
}

GameObject* AITargets::Nearest(GameObject& self, const std::vector<std::string>& tags, float range,
                               const GameObject* current) {
  const glm::vec3 here = self.transform.Position();
  GameObject* best = nullptr;
  float bestDistance = range;
  for (const std::string& tag : tags)
    for (const GameObjectRef& ref : WithTag(tag)) {
      GameObject* candidate = ref.Get();
      if (!candidate || !candidate->activeInHierarchy()) continue;
      if (AISight::Under(*candidate, self) || AISight::Under(self, *candidate)) continue;
      Health* h = HealthOf(*candidate);
      // An object with no Health counts as living.
      if (h && h->isDead) continue;
      float d = glm::length(candidate->transform.Position() - here);
      // The current target counts as 2 m nearer, so the choice does not flip between two alike:
      // held at 10 m, it gives way to one under 8 m.
      if (candidate == current) d -= 2.f;
      if (d < bestDistance) {
        bestDistance = d;
        best = candidate;
      }
    }
  return best;
}

}  // namespace tps
