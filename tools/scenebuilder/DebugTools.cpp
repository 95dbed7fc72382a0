/*
 * Hangs a switched-off set of test objects under the player, so they move along with it; the small
 * crate yard is built before the probe that keeps a reference to it.
 */
#include "DebugTools.h"

#include <string>

#include "EnvGeometry.h"
#include "SceneBuilder.h"
#include "hud/TestIndicator.h"
#include "platform/physics/BoxCollider.h"
#include "utilities/TestHandler.h"

namespace tps::build {

void BuildDebugTools(World& world, GameObject* player) {
  GameObject* debug = Object(world, "Debug", player);
  debug->SetActive(false);
  // Ten metres behind the player, head high: out of the view, so the arrow shows (pointing down).
  Marker(world, debug, "ThreatProbe", {0.f, 1.6f, -10.f})->AddComponent<TestIndicator>();

  GameObject* sandbox = Marker(world, debug, "Sandbox", {6.f, 0.f, -6.f});
  Decor(world, sandbox, "Floor", MeshShape::Box, {0.f, 0.05f, 0.f}, {4.f, 0.1f, 4.f}, {"Concrete", {}});
  // Crates sit at x = -1.2, 0 and 1.2, which leaves 0.3 m between the 0.9 m cubes.
  for (int i = 0; i < 3; ++i) {
    GameObject* crate =
        Decor(world, sandbox, "Crate" + std::to_string(i + 1), MeshShape::Box,
              {-1.2f + 1.2f * static_cast<float>(i), 0.5f, 1.5f}, glm::vec3(0.9f), {"Wood", {}});
    // Decor brings no collider, so each crate gets one matching its drawn size.
    crate->AddComponent<BoxCollider>()->size = glm::vec3(0.9f);
  }
  sandbox->SetActive(false);
  Object(world, "EnvProbe", debug)->AddComponent<TestHandler>()->env = sandbox;
}

}  // namespace tps::build
