/*
 * Dresses the menu scene's backdrop from the first environment look: camera sky and fog, sun, and
 * a "Set" object holding the scenery. Pieces are laid out in polar form, with a radius and a
 * heading turned into a ground position, then placed as blocks resting on that position. Sizes
 * vary by index arithmetic instead of random numbers, so each build gives the same set. Contact
 * shades come last because they are worked out from the finished blocks.
 */
#include "AttractSet.h"

#include <cmath>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "ContactShades.h"
#include "EnvLooks.h"
#include "SceneBuilder.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace tps::build {
namespace {

// `at` is the middle of the block's base: the centre is lifted by half the height, so a 1.2 high
// crate at y 0 is centred at 0.6. A plane has no thickness to lift and stays at `at`.
MeshRenderer* Block(World& world, GameObject* parent, const std::string& name, glm::vec3 at, glm::vec3 size,
                    const Paint& paint, float yaw = 0.f, MeshShape shape = MeshShape::Box) {
  GameObject* block = Object(world, name, parent);
  block->transform.localPosition = at + glm::vec3(0.f, shape == MeshShape::Plane ? 0.f : size.y * 0.5f, 0.f);
  block->transform.localRotation = glm::quat(glm::radians(glm::vec3(0.f, yaw, 0.f)));
  auto* look = block->AddComponent<MeshRenderer>();
  look->mesh = shape;
  look->size = size;
  look->material = paint.material;
  look->color = paint.tint;
  return look;
}

// Heading 0 is +z and 90 is +x, the same sense as a block's yaw. Passing one angle to both turns
// the block's depth along the radius and its width across it.
glm::vec3 OnCircle(float radius, float degrees) {
  const float a = glm::radians(degrees);
  return {radius * std::sin(a), 0.f, radius * std::cos(a)};
}

}  // namespace

void LookOverTheStreet(Camera& camera) {
  const EnvLook& look = LookOf(0);
  camera.farClip = 200.f;
  camera.skyTop = look.skyTop;
  camera.skyHorizon = look.skyHorizon;
  // Clearing to the horizon colour keeps the background in step with the sky's lower edge.
  camera.clearColor = look.skyHorizon;
  camera.fogDensity = look.fogDensity * 1.5f;
  camera.cloudCover = look.cloudCover;
}

void BuildAttractSet(World& world, GameObject* root, GameObject* eye) {
  const EnvLook& look = LookOf(0);  // the streets
  if (auto* camera = eye->GetComponent<Camera>()) LookOverTheStreet(*camera);
  AddSun(world, look, {42.f, 120.f, 0.f}, 40.f, root);

  GameObject* set = Object(world, "Set", root);
  // The street round the yard, a little below it so the two never fight for the same pixels.
  Block(world, set, "Street", {0.f, -0.02f, 0.f}, {90.f, 1.f, 90.f}, look.ground, 0.f, MeshShape::Plane)
      ->castShadows = false;
  // A ring of buildings past the enemies, of several heights, with their roofs.
  constexpr int kBuildings = 11;
  for (int i = 0; i < kBuildings; ++i) {
    const float angle = 360.f * static_cast<float>(i) / kBuildings + 12.f;
    // The remainders cycle heights through 8 to 20 and widths through 9 to 13.5. Building 1 is 14
    // high, 13.5 wide, at radius 31 and about 44.7 degrees.
    const float height = 8.f + static_cast<float>((i * 7) % 5) * 3.f;
    const float width = 9.f + static_cast<float>((i * 3) % 4) * 1.5f;
    const glm::vec3 at = OnCircle(29.f + static_cast<float>(i % 3) * 2.f, angle);
    const Paint& wall = i % 3 == 1 ? look.wall : look.building;
    Block(world, set, "Building" + std::to_string(i), at, {width, height, 7.f}, wall, angle);
    Block(world, set, "Roof" + std::to_string(i), at + glm::vec3(0.f, height, 0.f),
          {width + 0.4f, 0.5f, 7.4f}, look.roof, angle);
  }
  // Cover by the enemies' posts, to one side of the line they are shot along.
  for (int i = 0; i < 8; ++i) {
    const float angle = 45.f * static_cast<float>(i) + 14.f;
    const glm::vec3 at = OnCircle(15.f, angle);
    if (i % 2 == 0) {
      Block(world, set, "Crate" + std::to_string(i), at, {1.2f, 1.2f, 1.2f}, Paint{"Crate", {1, 1, 1, 1}},
            angle);
      Block(world, set, "CrateTop" + std::to_string(i), at + glm::vec3(0.f, 1.2f, 0.f), {0.8f, 0.8f, 0.8f},
            Paint{"Crate", {0.9f, 0.85f, 0.8f, 1}}, angle + 20.f);
    } else {
      Block(world, set, "Barrel" + std::to_string(i), at, {0.7f, 1.f, 0.7f},
            Paint{"Metal", {0.7f, 0.2f, 0.15f, 1}}, 0.f, MeshShape::Cylinder);
      Block(world, set, "Wall" + std::to_string(i), OnCircle(20.f, angle + 8.f), {4.f, 1.1f, 0.4f},
            look.cover, angle + 8.f);
    }
  }
  // Lamp posts along the street.
  for (int i = 0; i < 6; ++i) {
    const glm::vec3 at = OnCircle(23.f, 60.f * static_cast<float>(i) + 35.f);
    Block(world, set, "Lamp" + std::to_string(i), at, {0.15f, 5.f, 0.15f}, Paint{"Metal_Dark", {1, 1, 1, 1}});
    Block(world, set, "LampHead" + std::to_string(i), at + glm::vec3(0.f, 5.f, 0.f), {0.6f, 0.2f, 0.3f},
          Paint{"Glow", {1.f, 0.9f, 0.7f, 1}})
        ->castShadows = false;
  }
  // Must follow the last Block call, since it walks the children that exist now.
  ShadeWhereItStands(set);
}

}  // namespace tps::build
