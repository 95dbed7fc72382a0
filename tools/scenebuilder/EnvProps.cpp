/*
 * Puts together the props of the maps from simple boxes, cylinders, spheres and capsules. Each
 * builder first makes a marker object at the requested place and then adds its pieces in the
 * marker's local space, so a prop moves and turns as a whole. The look supplies the paints, and
 * its theme selects sizes or a whole set of props through a switch. Pieces that should stop the
 * player are solid, while high, thin or purely visual ones are decor. Piece positions are centres,
 * so a solid piece resting on the ground has a y of half its height.
 */
#include "EnvProps.h"

#include <algorithm>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "EnvGeometry.h"
#include "SceneBuilder.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Light.h"
#include "utilities/TrafficVehicleRotatorScript.h"

namespace tps::build {
namespace {

// A material multiplied into a chosen tint; the variant below leaves the tint at its default.
Paint Tinted(const char* material, Color tint) {
  return {material, tint};
}
Paint Plain(const char* material) {
  return {material, {}};
}

// Only the trunk is solid, so crowns never block movement or shots at their own height. A pine
// gets two overlapping capsules, for a height of 7 centred at 3.85 and 6.3, the upper one
// narrower. Other trees get one flattened sphere centred on the trunk's top.
void Tree(World& world, GameObject* parent, glm::vec3 base, float height, float crown, const Paint& trunk,
          const Paint& leaves, bool pine) {
  GameObject* tree = Marker(world, parent, "Tree", base);
  SolidCylinder(world, tree, "Trunk", {0.f, height / 2.f, 0.f}, {0.6f, height, 0.6f}, trunk);
  if (pine) {
    Decor(world, tree, "Crown", MeshShape::Capsule, {0.f, height * 0.55f, 0.f}, {crown, height * 0.6f, crown},
          leaves);
    Decor(world, tree, "Top", MeshShape::Capsule, {0.f, height * 0.9f, 0.f},
          {crown * 0.6f, height * 0.35f, crown * 0.6f}, leaves);
  } else {
    Decor(world, tree, "Crown", MeshShape::Sphere, {0.f, height, 0.f}, {crown, crown * 0.6f, crown}, leaves);
  }
}

// The crown is two flat ellipsoids crossed at right angles, one long in x and the other long in z,
// over a trunk 6 m tall.
void Palm(World& world, GameObject* parent, glm::vec3 base) {
  GameObject* palm = Marker(world, parent, "Palm", base);
  SolidCylinder(world, palm, "Trunk", {0.f, 3.f, 0.f}, {0.5f, 6.f, 0.5f},
                Tinted("Wood", {0.8f, 0.65f, 0.45f, 1}));
  Paint leaves = Tinted("Cloth_Green", {0.9f, 1.f, 0.6f, 1});
  Decor(world, palm, "Leaves", MeshShape::Sphere, {0.f, 6.1f, 0.f}, {4.5f, 0.6f, 1.4f}, leaves);
  Decor(world, palm, "Leaves2", MeshShape::Sphere, {0.f, 6.f, 0.f}, {1.4f, 0.6f, 4.5f}, leaves);
}

// `centre` is the middle of the box, not its base, so one on the ground needs a y of 1.3, half of
// its 2.6 m height.
void Container(World& world, GameObject* parent, glm::vec3 centre, Color tint, float yaw) {
  SolidBox(world, parent, "Container", centre, {6.f, 2.6f, 2.4f}, Tinted("Paint", tint), yaw);
}

/// A part that turns about its own vertical axis by `degreesPerFrame` (a radar dish, a vent fan).
void Turning(GameObject* part, float degreesPerFrame) {
  // The pieces to be turned should be children of `part`, with `part` itself on the axis; they
  // then swing round together.
  part->AddComponent<TrafficVehicleRotatorScript>()->rotations = {0.f, degreesPerFrame, 0.f};
}

}  // namespace

// The switch only chooses measurements and window paint; the code after it builds every theme the
// same way, with extras for Night and Refinery. `variant` changes the height in Streets, Desert
// and Night, where odd values give the taller building, and has no effect elsewhere.
void BuildBuilding(World& world, GameObject* parent, const EnvLook& look, glm::vec3 centre, int variant) {
  // Starting values for whatever a theme leaves alone: Refinery, for example, sets only its height
  // and keeps the 10 by 10 m footprint and glass windows.
  float height = 8.f, width = 10.f, depth = 10.f;
  Paint windows = Plain("Glass");
  switch (look.theme) {
    case EnvTheme::Streets:
      height = variant % 2 ? 12.f : 8.f;
      break;
    case EnvTheme::Port:
      height = 6.f;
      width = 12.f;
      windows = Plain("Metal_Dark");
      break;
    case EnvTheme::Desert:
      height = variant % 2 ? 7.f : 4.f;
      width = depth = 8.f;
      windows = Plain("Wood");
      break;
    case EnvTheme::Snow:
      height = 3.f;
      depth = 8.f;
      windows = Plain("Metal_Dark");
      break;
    case EnvTheme::Jungle:
      height = 3.5f;
      width = depth = 8.f;
      windows = Plain("Cloth_Black");
      break;
    case EnvTheme::Refinery:
      height = 5.f;
      break;
    case EnvTheme::Night:
      height = variant % 2 ? 18.f : 14.f;
      windows = Tinted("Glow", {1.f, 0.85f, 0.5f, 1});
      break;
  }
  GameObject* building = Marker(world, parent, "Building", centre);
  SolidBox(world, building, "Body", {0.f, height / 2.f, 0.f}, {width, height, depth}, look.building);
  // The slab is 0.4 m thick and centred 0.2 m above the body, so it lies exactly on top, and it
  // overhangs each wall by 0.3 m.
  Decor(world, building, "Roof", MeshShape::Box, {0.f, height + 0.2f, 0.f},
        {width + 0.6f, 0.4f, depth + 0.6f}, look.roof);
  // One row of windows per full 3.5 m of height: 12 m gives 3 rows and 8 m gives 2. The 3 m Snow
  // building would round down to none, so the minimum of 1 keeps its windows.
  int floors = std::max(1, static_cast<int>(height / 3.5f));
  for (int floor = 0; floor < floors; ++floor) {
    // Rows are centred at 1.8, 5.3, 8.8 m and so on.
    float y = 1.8f + 3.5f * static_cast<float>(floor);
    // Glowing pieces in these props pass false as the last argument of Decor; the night windows
    // follow the same rule.
    bool glow = look.theme == EnvTheme::Night;
    // The pane is 0.1 m thick and its centre is 0.05 m outside the wall, so its back touches the
    // wall and the whole pane stays visible.
    Decor(world, building, "WindowsSouth", MeshShape::Box, {0.f, y, -depth / 2.f - 0.05f},
          {width - 2.f, 1.1f, 0.1f}, windows, !glow);
    Decor(world, building, "WindowsNorth", MeshShape::Box, {0.f, y, depth / 2.f + 0.05f},
          {width - 2.f, 1.1f, 0.1f}, windows, !glow);
  }
  // The sign's back is 0.2 m from the wall and the panes reach out only 0.1 m, so it hangs clear
  // in front of the second window row, which it partly overlaps in height.
  if (look.theme == EnvTheme::Night)
    Decor(world, building, "Neon", MeshShape::Box, {0.f, 4.5f, -depth / 2.f - 0.3f}, {4.f, 1.f, 0.2f},
          look.accent, false);
  if (look.theme == EnvTheme::Refinery)
    Decor(world, building, "RoofPipe", MeshShape::Cylinder, {2.5f, height + 1.4f, 2.5f}, {0.8f, 2.4f, 0.8f},
          Plain("Metal"));
}

// The visible parts are all decor; collision and navigation come from one box of the full `size`
// on the vehicle's root. The parts are derived from `size` too, so a new theme needs only a size
// and a cabin share.
void BuildVehicle(World& world, GameObject* parent, const EnvLook& look, glm::vec3 centre, float yaw,
                  int variant) {
  glm::vec3 size{2.f, 1.5f, 4.2f};  // a car
  float cabinShare = 0.5f;
  switch (look.theme) {
    case EnvTheme::Port:
      size = {2.4f, 2.6f, 6.f};
      cabinShare = 0.3f;
      break;
    case EnvTheme::Snow:
      size = {2.6f, 2.2f, 5.5f};
      cabinShare = 0.6f;
      break;
    case EnvTheme::Refinery:
      size = {2.5f, 2.8f, 7.f};
      cabinShare = 0.25f;
      break;
    case EnvTheme::Desert:
    case EnvTheme::Jungle:
      size = {2.1f, 1.7f, 4.6f};
      cabinShare = 0.4f;
      break;
    default:
      break;
  }
  // The remainder keeps any variant within the three paints: variant 4 picks entry 1. The cast to
  // unsigned comes first, so even a negative variant yields a valid index.
  Color tint = look.vehicles[static_cast<size_t>(variant) % look.vehicles.size()];
  GameObject* vehicle = Marker(world, parent, "Vehicle", centre, yaw);
  auto* collider = vehicle->AddComponent<BoxCollider>();
  collider->size = size;
  collider->center = {0.f, size.y / 2.f, 0.f};
  // Marks the same box as an obstacle for navigation. It copies the collider's size and centre so
  // that agents are kept out of exactly the space that is solid.
  auto* source = vehicle->AddComponent<NavMeshSource>();
  source->size = size;
  source->center = collider->center;
  source->walkable = false;
  // The chassis takes 55% of the height and starts 0.35 m above the ground; the cabin fills what
  // is left. For the 1.5 m car the chassis spans 0.35 to 1.175 and the cabin 1.175 to 1.5, level
  // with the top of the collider.
  float chassis = size.y * 0.55f;
  Decor(world, vehicle, "Chassis", MeshShape::Box, {0.f, 0.35f + chassis / 2.f, 0.f},
        {size.x, chassis, size.z}, Tinted("Paint", tint));
  // The cabin sits towards +z, ending 0.3 m short of that end. On the 4.2 m car it is 2.1 m long
  // and spans z -0.3 to 1.8.
  float cabinLength = size.z * cabinShare;
  Decor(world, vehicle, "Cabin", MeshShape::Box,
        {0.f, 0.35f + chassis + (size.y - chassis - 0.35f) / 2.f, size.z / 2.f - cabinLength / 2.f - 0.3f},
        {size.x * 0.9f, size.y - chassis - 0.35f, cabinLength}, Tinted("Glass", {0.7f, 0.75f, 0.8f, 1}));
  // The remainder picks the side and the quotient the end, so wheels 0 to 3 cover all four
  // corners. A centre at 0.4 m with a diameter of 0.8 m makes them touch the ground.
  for (int wheel = 0; wheel < 4; ++wheel) {
    float x = (wheel % 2 ? 1.f : -1.f) * size.x / 2.f;
    float z = (wheel / 2 ? 1.f : -1.f) * size.z * 0.32f;
    GameObject* w = Decor(world, vehicle, "Wheel", MeshShape::Cylinder, {x, 0.4f, z}, {0.8f, 0.3f, 0.8f},
                          Tinted("Cloth_Black", {0.6f, 0.6f, 0.6f, 1}));
    // A cylinder stands along y; a quarter turn about z lays it along x, the direction of the
    // axle.
    w->transform.localRotation = glm::quat(glm::radians(glm::vec3(0.f, 0.f, 90.f)));
  }
}

// Pole and bulb are the same in every theme; the real light is added only when the look asks for
// it, so elsewhere the bulb merely looks lit.
void BuildLamp(World& world, GameObject* parent, const EnvLook& look, glm::vec3 base) {
  GameObject* lamp = Marker(world, parent, "Lamp", base);
  SolidCylinder(world, lamp, "Pole", {0.f, 2.5f, 0.f}, {0.25f, 5.f, 0.25f}, Plain("Metal_Dark"));
  Decor(world, lamp, "Bulb", MeshShape::Sphere, {0.f, 5.1f, 0.f}, {0.6f, 0.4f, 0.6f}, Plain("Glow"), false);
  if (look.streetLights) {
    // The light sits at 4.8 m, just under the bulb, whose lower edge is at 4.9 m.
    GameObject* glow = Marker(world, lamp, "Light", {0.f, 4.8f, 0.f});
    auto* light = glow->AddComponent<Light>();
    light->type = LightType::Point;
    light->color = {1.f, 0.8f, 0.55f, 1.f};
    light->intensity = 1.6f;
    light->range = 12.f;
  }
}

// Each case is a fixed arrangement in coordinates local to the site. `variant` affects only the
// Night sign; in the other themes all sites of one look are alike.
void BuildLandmark(World& world, GameObject* parent, const EnvLook& look, glm::vec3 centre, int variant) {
  GameObject* site = Marker(world, parent, "Landmark", centre);
  switch (look.theme) {
    case EnvTheme::Streets: {
      BuildLamp(world, site, look, {-5.f, 0.f, -5.f});
      BuildLamp(world, site, look, {5.f, 0.f, 5.f});
      Tree(world, site, {4.f, 0.f, -4.f}, 4.f, 3.f, Plain("Wood"), Plain("Cloth_Green"), false);
      SolidBox(world, site, "Planter", {4.f, 0.3f, -4.f}, {2.f, 0.6f, 2.f}, look.wall);
      // Only the back wall is solid, so the space under the shelter's roof can be entered.
      GameObject* shelter = Marker(world, site, "Shelter", {-3.f, 0.f, 3.f});
      SolidBox(world, shelter, "Back", {0.f, 1.2f, 0.8f}, {4.f, 2.4f, 0.2f}, Plain("Glass"));
      Decor(world, shelter, "Roof", MeshShape::Box, {0.f, 2.5f, 0.f}, {4.4f, 0.15f, 2.f}, look.roof);
      break;
    }
    case EnvTheme::Port: {
      GameObject* crane = Marker(world, site, "Crane", {0.f, 0.f, 0.f});
      SolidBox(world, crane, "LegWest", {-5.f, 7.f, 0.f}, {1.f, 14.f, 1.f}, look.accent);
      SolidBox(world, crane, "LegEast", {5.f, 7.f, 0.f}, {1.f, 14.f, 1.f}, look.accent);
      // The legs end at 14 m and the beam is 1 m thick, so a centre of 14.5 rests it on them.
      Decor(world, crane, "Beam", MeshShape::Box, {0.f, 14.5f, 2.f}, {11.f, 1.f, 16.f}, look.accent);
      Decor(world, crane, "Cab", MeshShape::Box, {0.f, 13.f, 0.f}, {2.f, 2.f, 2.f}, Plain("Glass"));
      Container(world, site, {0.f, 1.3f, -5.f}, look.vehicles[0], 0.f);
      Container(world, site, {0.f, 1.3f, 5.f}, look.vehicles[1], 0.f);
      // Stacked on the previous container: 2.6 m for the lower one plus 1.3 m to its own middle
      // gives 3.9.
      Container(world, site, {0.f, 3.9f, 5.f}, look.vehicles[2], 0.f);
      break;
    }
    case EnvTheme::Desert: {
      Palm(world, site, {-4.f, 0.f, -4.f});
      Palm(world, site, {5.f, 0.f, -2.f});
      Palm(world, site, {-2.f, 0.f, 5.f});
      SolidCylinder(world, site, "Well", {2.f, 0.5f, 3.f}, {2.4f, 1.f, 2.4f}, look.wall);
      GameObject* stall = Marker(world, site, "Stall", {-5.f, 0.f, 1.f});
      SolidBox(world, stall, "Counter", {0.f, 0.5f, 0.f}, {3.f, 1.f, 1.f}, Plain("Wood"));
      Decor(world, stall, "Awning", MeshShape::Box, {0.f, 2.4f, 0.3f}, {3.4f, 0.1f, 2.f}, look.accent);
      break;
    }
    case EnvTheme::Snow: {
      Paint pine = Tinted("Cloth_Green", {0.55f, 0.75f, 0.6f, 1});
      Tree(world, site, {-5.f, 0.f, -4.f}, 7.f, 3.f, Plain("Wood"), pine, true);
      Tree(world, site, {-3.f, 0.f, 5.f}, 6.f, 2.6f, Plain("Wood"), pine, true);
      Tree(world, site, {5.f, 0.f, 5.f}, 8.f, 3.2f, Plain("Wood"), pine, true);
      SolidCylinder(world, site, "FuelTank", {3.f, 1.5f, -3.f}, {4.f, 3.f, 4.f}, look.accent);
      // Centred on the ground, so the lower half is buried and a mound 0.6 m high shows.
      Decor(world, site, "SnowPile", MeshShape::Sphere, {0.f, 0.f, 0.f}, {3.f, 1.2f, 2.f}, look.ground);
      GameObject* radar = Marker(world, site, "Radar", {-5.f, 0.f, 1.f});
      SolidCylinder(world, radar, "Mast", {0.f, 2.5f, 0.f}, {0.4f, 5.f, 0.4f}, Plain("Metal_Dark"));
      // A separate marker on top of the mast gives the dish its own axis: reflector and feed turn
      // with it while the mast stands still.
      GameObject* dish = Marker(world, radar, "Dish", {0.f, 5.2f, 0.f});
      Decor(world, dish, "Reflector", MeshShape::Box, {0.f, 0.4f, 0.3f}, {2.6f, 1.2f, 0.15f}, Plain("Metal"));
      Decor(world, dish, "Feed", MeshShape::Box, {0.f, 0.4f, -0.3f}, {0.2f, 0.2f, 0.8f}, look.accent);
      Turning(dish, 1.5f);
      break;
    }
    case EnvTheme::Jungle: {
      Paint trunk = Tinted("Wood", {0.7f, 0.6f, 0.5f, 1});
      Paint leaves = Tinted("Cloth_Green", {0.7f, 1.f, 0.6f, 1});
      Tree(world, site, {-5.f, 0.f, -5.f}, 9.f, 6.f, trunk, leaves, false);
      Tree(world, site, {5.f, 0.f, -4.f}, 8.f, 5.f, trunk, leaves, false);
      Tree(world, site, {-4.f, 0.f, 5.f}, 10.f, 6.5f, trunk, leaves, false);
      Tree(world, site, {4.5f, 0.f, 5.f}, 7.f, 4.5f, trunk, leaves, false);
      SolidBox(world, site, "Rock", {0.f, 0.6f, 0.f}, {2.2f, 1.2f, 1.6f},
               Tinted("Concrete", {0.7f, 0.72f, 0.65f, 1}), 25.f);
      SolidBox(world, site, "Logs", {1.5f, 0.4f, 2.5f}, {3.f, 0.8f, 1.f}, trunk, -15.f);
      break;
    }
    case EnvTheme::Refinery: {
      SolidCylinder(world, site, "Tank", {-3.f, 3.f, -2.f}, {7.f, 6.f, 7.f},
                    Tinted("Metal", {0.95f, 0.95f, 0.92f, 1}));
      // Slightly wider than the tank, 7.1 m against 7, so the band shows outside the tank's
      // surface instead of vanishing inside it.
      Decor(world, site, "TankBand", MeshShape::Cylinder, {-3.f, 5.f, -2.f}, {7.1f, 0.4f, 7.1f}, look.accent);
      SolidCylinder(world, site, "Chimney", {5.f, 8.f, 5.f}, {1.5f, 16.f, 1.5f}, Plain("Concrete"));
      // The chimney ends at 16 m and the flare reaches down to 15.8, so no gap shows between them.
      Decor(world, site, "Flare", MeshShape::Sphere, {5.f, 16.4f, 5.f}, {1.f, 1.2f, 1.f}, Plain("Glow_Red"),
            false);
      SolidBox(world, site, "RackWest", {-2.f, 1.5f, 6.f}, {0.5f, 3.f, 0.5f}, Plain("Metal_Dark"));
      SolidBox(world, site, "RackEast", {3.f, 1.5f, 6.f}, {0.5f, 3.f, 0.5f}, Plain("Metal_Dark"));
      Decor(world, site, "Pipes", MeshShape::Box, {0.5f, 3.2f, 6.f}, {12.f, 0.6f, 1.2f}, Plain("Metal"));
      // A cooling fan on the tank's roof.
      GameObject* fan = Marker(world, site, "RoofFan", {-3.f, 6.3f, -2.f});
      // Two crossed blades centred on the marker, which stands over the tank's middle, so the fan
      // spins in place.
      Decor(world, fan, "BladeA", MeshShape::Box, {0.f, 0.1f, 0.f}, {3.2f, 0.08f, 0.4f}, Plain("Metal_Dark"));
      Decor(world, fan, "BladeB", MeshShape::Box, {0.f, 0.1f, 0.f}, {0.4f, 0.08f, 3.2f}, Plain("Metal_Dark"));
      Turning(fan, 6.f);
      break;
    }
    case EnvTheme::Night: {
      BuildLamp(world, site, look, {-5.f, 0.f, 5.f});
      BuildLamp(world, site, look, {5.f, 0.f, -5.f});
      GameObject* sign = Marker(world, site, "NeonSign", {2.f, 0.f, 4.f});
      SolidCylinder(world, sign, "Pole", {0.f, 2.f, 0.f}, {0.3f, 4.f, 0.3f}, Plain("Metal_Dark"));
      // Odd variants use the look's accent and even ones a fixed glowing tint, so neighbouring
      // sites can differ.
      Decor(world, sign, "Board", MeshShape::Box, {0.f, 4.6f, 0.f}, {3.5f, 1.4f, 0.2f},
            variant % 2 ? look.accent : Tinted("Glow", {0.3f, 0.9f, 1.f, 1}), false);
      GameObject* kiosk = Marker(world, site, "Kiosk", {-3.f, 0.f, -3.f});
      SolidBox(world, kiosk, "Body", {0.f, 1.3f, 0.f}, {2.5f, 2.6f, 2.5f}, look.building);
      Decor(world, kiosk, "Window", MeshShape::Box, {0.f, 1.4f, -1.3f}, {1.8f, 0.8f, 0.05f},
            Tinted("Glow", {1.f, 0.9f, 0.6f, 1}), false);
      break;
    }
  }
}

}  // namespace tps::build
