/*
 * Builds navigation levels from objects that carry a mesh source, and steps a world through time.
 * Ground and boxes only describe their shapes; the surface and the agents are added separately, so
 * the caller decides the order in which a level comes together.
 */
#include "NavigationTestLevel.h"

#include <cmath>

#include "platform/device/Random.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/navigation/NavMeshSurface.h"

namespace tps {

GameObject* NavigationTestLevel::AddGround(World& world, float width, float depth, const glm::vec3& center) {
  GameObject* ground = world.CreateGameObject("Ground");
  ground->transform.localPosition = center;
  auto* source = ground->AddComponent<NavMeshSource>();
  source->shape = "plane";
  source->size = glm::vec3(width, 0.f, depth);
  return ground;
}

GameObject* NavigationTestLevel::AddBox(World& world, const std::string& name, const glm::vec3& base,
                                        const glm::vec3& size, bool walkable) {
  GameObject* box = world.CreateGameObject(name);
  // The position is the box's centre, so half the height is added: a base at y = 0 and a height of
  // 3 give 1.5.
  box->transform.localPosition = base + glm::vec3(0.f, size.y * 0.5f, 0.f);
  auto* source = box->AddComponent<NavMeshSource>();
  source->shape = "box";
  source->size = size;
  source->walkable = walkable;
  return box;
}

NavMeshSurface* NavigationTestLevel::AddSurface(World& world) {
  return world.CreateGameObject("NavMesh")->AddComponent<NavMeshSurface>();
}

NavMeshAgent* NavigationTestLevel::AddAgent(World& world, const std::string& name,
                                            const glm::vec3& position) {
  GameObject* body = world.CreateGameObject(name);
  body->transform.localPosition = position;
  return body->AddComponent<NavMeshAgent>();
}

void NavigationTestLevel::AddScatteredLevel(World& world, float size, int boxes, uint32_t seed) {
  AddGround(world, size, size);
  // Reseeds the shared random source, so draws made after this call follow from the seed too.
  Random::Seed(seed);
  // Keeps box centres 2 m inside the edge: a size of 40 gives -18 to 18. The size must be above 4
  // to leave any spread.
  float half = size * 0.5f - 2.f;
  for (int i = 0; i < boxes; ++i) {
    glm::vec3 base(Random::Range(-half, half), 0.f, Random::Range(-half, half));
    glm::vec3 extent(Random::Range(0.5f, 3.f), Random::Range(0.5f, 3.f), Random::Range(0.5f, 3.f));
    GameObject* box = AddBox(world, "Box" + std::to_string(i), base, extent);
    // Turning about y alone leaves the base on the ground.
    box->transform.SetEulerAngles(glm::vec3(0.f, Random::Range(0.f, 90.f), 0.f));
  }
}

void NavigationTestLevel::Run(World& world, double seconds, double frame) {
  // Rounds up to cover the whole time, while the small allowance keeps a division error from
  // adding a frame: 1 s at 1/60 s gives 60 frames, and 0.99 s gives 59.4, so also 60.
  for (int i = 0, n = static_cast<int>(std::ceil(seconds / frame - 1e-6)); i < n; ++i) world.Frame(frame);
}

}  // namespace tps
