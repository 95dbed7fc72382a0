/*
 * Supplies the building blocks for level geometry, each a named object under a parent with its
 * drawing, collision and navigation set up together. Solid pieces take one size for all three, so
 * what is seen, what blocks and what the navigation mesh is built from stay in step. The decor
 * piece is only drawn, and the marker is only a place. The ground function cuts a slab around
 * rectangular holes and builds the rest from solid boxes; the dead zone takes the same rectangle
 * type, so one value can describe both a hole and what lies in it.
 */
#include "EnvGeometry.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "SceneBuilder.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/render/MeshRenderer.h"

namespace tps::build {
namespace {

// Position is relative to the parent, and yaw is in degrees about the vertical axis. A yaw of zero
// leaves the rotation as Object() made it.
GameObject* Placed(World& world, GameObject* parent, const std::string& name, glm::vec3 position, float yaw) {
  GameObject* object = Object(world, name, parent);
  object->transform.localPosition = position;
  if (yaw != 0.f) object->transform.localRotation = glm::quat(glm::radians(glm::vec3(0.f, yaw, 0.f)));
  return object;
}

// Returns the renderer so that a caller can adjust it further, as Decor does with its shadows.
MeshRenderer* Draw(GameObject& object, MeshShape shape, glm::vec3 size, const Paint& paint) {
  auto* renderer = object.AddComponent<MeshRenderer>();
  renderer->mesh = shape;
  renderer->size = size;
  renderer->material = paint.material;
  renderer->color = paint.tint;
  return renderer;
}

// Pieces taller than a step only block; lower ones can be stood on.
constexpr float kStandableHeight = 2.5f;

}  // namespace

// `centre` is the middle of the box, not its base: a box 2 high standing on the ground needs a
// centre height of 1.
GameObject* SolidBox(World& world, GameObject* parent, const std::string& name, glm::vec3 centre,
                     glm::vec3 size, const Paint& paint, float yaw) {
  GameObject* object = Placed(world, parent, name, centre, yaw);
  Draw(*object, MeshShape::Box, size, paint);
  object->AddComponent<BoxCollider>()->size = size;
  auto* source = object->AddComponent<NavMeshSource>();
  source->size = size;
  // The limit itself still counts: 2.5 high is walkable, 2.6 only blocks. The ground tiles, 1
  // high, depend on this to be walkable.
  source->walkable = size.y <= kStandableHeight;
  return object;
}

GameObject* SolidCylinder(World& world, GameObject* parent, const std::string& name, glm::vec3 centre,
                          glm::vec3 size, const Paint& paint) {
  GameObject* object = Placed(world, parent, name, centre, 0.f);
  Draw(*object, MeshShape::Cylinder, size, paint);
  // Collision uses a box around the cylinder, while navigation uses a 12-sided shape of radius
  // size.x / 2. Keep size.x and size.z equal, since the radius looks at x alone.
  object->AddComponent<BoxCollider>()->size = size;
  auto* source = object->AddComponent<NavMeshSource>();
  source->shape = "cylinder";
  source->radius = size.x / 2.f;
  source->size = size;
  source->segments = 12;
  // Whatever its height, unlike a box.
  source->walkable = false;
  return object;
}

GameObject* SolidRamp(World& world, GameObject* parent, const std::string& name, glm::vec3 centre,
                      glm::vec3 size, const Paint& paint, float yaw) {
  GameObject* object = Placed(world, parent, name, centre, yaw);
  Draw(*object, MeshShape::Ramp, size, paint);
  // A box would block the slope, so the ramp collides by mesh. The collider is given no size here,
  // and the navigation source keeps its default for `walkable`.
  object->AddComponent<MeshCollider>();
  auto* source = object->AddComponent<NavMeshSource>();
  source->shape = "ramp";
  source->size = size;
  return object;
}

// Has no collider and no navigation source, so it neither stops anything nor changes where agents
// can walk.
GameObject* Decor(World& world, GameObject* parent, const std::string& name, MeshShape shape,
                  glm::vec3 centre, glm::vec3 size, const Paint& paint, bool castShadows) {
  GameObject* object = Placed(world, parent, name, centre, 0.f);
  Draw(*object, shape, size, paint)->castShadows = castShadows;
  return object;
}

GameObject* DeadZone(World& world, GameObject* parent, const std::string& name, const GroundRect& hole,
                     float depth, const Paint& surface) {
  // The hole is a flat rectangle, so its `y` is the z coordinate in the world. The children below
  // are placed relative to this zone.
  GameObject* zone = Placed(world, parent, name, {hole.centre.x, 0.f, hole.centre.y}, 0.f);
  zone->tag = "Dead";
  auto* trigger = zone->AddComponent<BoxCollider>();
  trigger->isTrigger = true;
  trigger->size = {hole.size.x, depth + 2.f, hole.size.y};
  // Puts the top of the volume at -0.2 for any depth, so standing on the ground at height 0 does
  // not touch it. For depth 2 the volume is 4 high around -2.2 and spans -4.2 to -0.2.
  trigger->center = {0.f, -depth / 2.f - 1.2f, 0.f};
  Decor(world, zone, "Surface", MeshShape::Plane, {0.f, -depth, 0.f}, {hole.size.x, 1.f, hole.size.y},
        surface, false);
  // A floor under the volume, so nothing falls for ever.
  GameObject* bottom = Placed(world, zone, "Bottom", {0.f, -depth - 2.5f, 0.f}, 0.f);
  // Its top lies at -depth - 2, which is 0.2 above the lower end of the volume, so a body resting
  // on it is still inside the trigger.
  bottom->AddComponent<BoxCollider>()->size = {hole.size.x, 1.f, hole.size.y};
  return zone;
}

// Holes should lie within the slab, because their edges become cuts and one beyond halfExtent
// would widen the ground. Example: halfExtent 10 with a 4x4 hole in the middle cuts both axes at
// -10, -2, 2 and 10. The first and last rows become one 20x8 box each and the middle row two 8x4
// boxes, four tiles in all. Without holes there is a single box.
void GroundWithHoles(World& world, GameObject* parent, float halfExtent, const std::vector<GroundRect>& holes,
                     const Paint& paint) {
  // Cut the slab along every hole edge into a grid, drop the cells inside holes and join the cells left
  // in each row into one box.
  std::vector<float> xs = {-halfExtent, halfExtent};
  std::vector<float> zs = {-halfExtent, halfExtent};
  for (const GroundRect& hole : holes) {
    xs.push_back(hole.centre.x - hole.size.x / 2.f);
    xs.push_back(hole.centre.x + hole.size.x / 2.f);
    zs.push_back(hole.centre.y - hole.size.y / 2.f);
    zs.push_back(hole.centre.y + hole.size.y / 2.f);
  }
  std::sort(xs.begin(), xs.end());
  // Holes that share an edge give the same cut twice, which would make cells of zero width.
  // std::unique removes only neighbouring equals, so the sort has to come first.
  xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
  std::sort(zs.begin(), zs.end());
  zs.erase(std::unique(zs.begin(), zs.end()), zs.end());
  // Testing the middle of a cell is enough: cuts run along every hole edge, so a cell lies wholly
  // inside or wholly outside a hole.
  auto inHole = [&](float x, float z) {
    return std::any_of(holes.begin(), holes.end(), [&](const GroundRect& h) {
      return std::abs(x - h.centre.x) < h.size.x / 2.f && std::abs(z - h.centre.y) < h.size.y / 2.f;
    });
  };
  int tile = 0;
  for (size_t j = 0; j + 1 < zs.size(); ++j) {
    float z0 = zs[j], z1 = zs[j + 1];
    size_t i = 0;
    while (i + 1 < xs.size()) {
      if (inHole((xs[i] + xs[i + 1]) / 2.f, (z0 + z1) / 2.f)) {
        ++i;
        continue;
      }
      // Starts as a single cell and is pushed right until the next cell is in a hole or the row
      // ends. Joining cells keeps the number of boxes and seams low.
      size_t end = i + 1;
      while (end + 1 < xs.size() && !inHole((xs[end] + xs[end + 1]) / 2.f, (z0 + z1) / 2.f)) ++end;
      float x0 = xs[i], x1 = xs[end];
      // Centred at -0.5 with height 1, so the walking surface is at height 0. Tile names count
      // from Ground1 across all rows.
      SolidBox(world, parent, "Ground" + std::to_string(++tile), {(x0 + x1) / 2.f, -0.5f, (z0 + z1) / 2.f},
               {x1 - x0, 1.f, z1 - z0}, paint);
      // Continues at the cell that ended the run: a hole, skipped on the next turn, or the end of
      // the row.
      i = end;
    }
  }
}

// Gives an object with a place and a heading but nothing drawn, solid or known to navigation.
GameObject* Marker(World& world, GameObject* parent, const std::string& name, glm::vec3 position, float yaw) {
  return Placed(world, parent, name, position, yaw);
}

}  // namespace tps::build
