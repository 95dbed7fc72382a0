#pragma once
// Level geometry from the renderer's procedural shapes. Solid pieces are drawn, collided with and part
// of the navigation mesh; decor is only drawn; dead zones are the falls and water that kill the player.
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Color.h"
#include "platform/core/World.h"
#include "platform/render/MeshShape.h"

namespace tps::build {

/// A material of the MaterialLibrary and the tint drawn over it.
struct Paint {
  std::string material = "Default";
  Color tint;
};

/// An axis-aligned rectangle on the ground: centre (x, z) and full size (x, z).
struct GroundRect {
  glm::vec2 centre{0.f};
  glm::vec2 size{1.f};
};

/// A box standing where `centre` says, turned by `yaw` degrees: renderer, collider and a navigation
/// source (walkable on top when low enough to climb).
GameObject* SolidBox(World& world, GameObject* parent, const std::string& name, glm::vec3 centre,
                     glm::vec3 size, const Paint& paint, float yaw = 0.f);
/// An upright cylinder of diameter size.x; its collider is the box around it.
GameObject* SolidCylinder(World& world, GameObject* parent, const std::string& name, glm::vec3 centre,
                          glm::vec3 size, const Paint& paint);
/// A ramp rising towards its local +z (turned by `yaw`), walkable, with a mesh collider of its shape.
GameObject* SolidRamp(World& world, GameObject* parent, const std::string& name, glm::vec3 centre,
                      glm::vec3 size, const Paint& paint, float yaw);
/// Drawn only: nothing collides with it and navigation ignores it.
GameObject* Decor(World& world, GameObject* parent, const std::string& name, MeshShape shape,
                  glm::vec3 centre, glm::vec3 size, const Paint& paint, bool castShadows = true);
/// A hole in the ground: a surface `depth` below ground level (water, or the floor of a pit) and a
/// trigger volume tagged "Dead" that the player falls into. Nothing of it is walkable.
GameObject* DeadZone(World& world, GameObject* parent, const std::string& name, const GroundRect& hole,
                     float depth, const Paint& surface);
/// A ground slab of `halfExtent` each way from the origin, top at y 0, cut into boxes around `holes`.
void GroundWithHoles(World& world, GameObject* parent, float halfExtent, const std::vector<GroundRect>& holes,
                     const Paint& paint);
/// An empty marker (a start, a spawn area, a spot) at `position`, facing `yaw` degrees.
GameObject* Marker(World& world, GameObject* parent, const std::string& name, glm::vec3 position,
                   float yaw = 0.f);

}  // namespace tps::build
