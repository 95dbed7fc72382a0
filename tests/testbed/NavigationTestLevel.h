#pragma once
// Levels made of navigation-static objects, for the navigation tests and benchmarks.
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "platform/core/World.h"

namespace tps {

class NavMeshAgent;
class NavMeshSurface;

class NavigationTestLevel {
 public:
  /// A walkable plane of `width` x `depth` metres centred at the origin, at y = 0.
  static GameObject* AddGround(World& world, float width, float depth,
                               const glm::vec3& center = glm::vec3(0.f));
  /// A box standing on the ground: its base at `base`, blocking unless `walkable`.
  static GameObject* AddBox(World& world, const std::string& name, const glm::vec3& base,
                            const glm::vec3& size, bool walkable = false);
  static NavMeshSurface* AddSurface(World& world);
  static NavMeshAgent* AddAgent(World& world, const std::string& name, const glm::vec3& position);
  /// A square level of `size` metres with `boxes` blocking boxes scattered over it (the same for a seed).
  static void AddScatteredLevel(World& world, float size, int boxes, uint32_t seed);
  /// Whole frames of 1/60 s (or `frame` seconds) until `seconds` have passed.
  static void Run(World& world, double seconds, double frame = 1.0 / 60);
};

}  // namespace tps
