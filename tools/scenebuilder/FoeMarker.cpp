#include "FoeMarker.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "SceneBuilder.h"
#include "platform/render/MeshRenderer.h"
#include "utilities/LookAtPlayerScript.h"

namespace tps::build {

GameObject* AddFoeMarker(World& world, GameObject* fighter, Health& health, float height) {
  GameObject* mark = Object(world, "FoeMark", fighter);
  mark->transform.localPosition = {0.f, height, 0.f};
  // A flat plate on its corner: its face (the mark's forward) is what turns to the player. It sits a
  // little forward of the pivot, on the player's side.
  GameObject* plate = Object(world, "Plate", mark);
  plate->transform.localPosition = {0.f, 0.f, 0.05f};
  plate->transform.localRotation = glm::angleAxis(glm::radians(45.f), glm::vec3(0.f, 0.f, 1.f));
  auto* look = plate->AddComponent<MeshRenderer>();
  look->mesh = MeshShape::Box;
  look->size = {0.26f, 0.26f, 0.02f};
  look->material = "Glow";
  look->color = {1.f, 0.15f, 0.1f, 1.f};
  look->castShadows = false;
  fighter->AddComponent<LookAtPlayerScript>()->HB = mark;
  health.onDeadTargets.emplace_back(mark);
  health.onDeadOperations.emplace_back("SetActive");
  health.onDeadArguments.emplace_back("false");
  return mark;
}

}  // namespace tps::build
