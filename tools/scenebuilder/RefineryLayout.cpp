// Refinery: a tank farm fills the north-west corner behind a bund wall (waist high, cover, with gaps
// to walk through); two pipe racks cross the plant, each carrying a catwalk 4 m up that ramps climb
// at both ends, pipes under it; process units (sheds, a column, the flare stack) stand round the
// edges; spilt oil lies in black pools that kill. The players come in from west and east, the enemies
// hold the plant's four quarters.
#include <string>

#include "EnvProps.h"
#include "LayoutGrammars.h"

namespace tps::build {
namespace {

constexpr float kCatwalkHeight = 4.f;

void Tank(LayoutKit& kit, GameObject* farm, glm::vec3 at, float diameter, float height) {
  GameObject* tank = Marker(kit.world, farm, "Tank", at);
  SolidCylinder(kit.world, tank, "Shell", {0.f, height / 2.f, 0.f}, {diameter, height, diameter},
                {"Metal", {0.95f, 0.95f, 0.92f, 1.f}});
  Decor(kit.world, tank, "Band", MeshShape::Cylinder, {0.f, height * 0.8f, 0.f},
        {diameter + 0.1f, 0.4f, diameter + 0.1f}, kit.look.accent);
  Decor(kit.world, tank, "Lid", MeshShape::Cylinder, {0.f, height + 0.15f, 0.f},
        {diameter * 0.9f, 0.3f, diameter * 0.9f}, {"Metal_Dark", {}});
}

/// A rack of `length` along x (or z), its catwalk on top with ramps at both ends and the pipes under it.
void PipeRack(LayoutKit& kit, glm::vec3 at, float length, bool alongZ) {
  for (float t = -length / 2.f; t <= length / 2.f; t += 4.f)
    kit.Reserve(at + (alongZ ? glm::vec3(0.f, 0.f, t) : glm::vec3(t, 0.f, 0.f)), 3.f);
  GameObject* rack = kit.Site("PipeRack", at, alongZ ? 0.f : 90.f);
  // Built along local z.
  const float ramp = 2.f * kCatwalkHeight;
  const float deck = length - 2.f * ramp;
  SolidDeck(kit.world, rack, "Catwalk", {0.f, kCatwalkHeight - 0.15f, 0.f}, {2.6f, 0.3f, deck},
            {"Metal_Dark", {}});
  SolidRamp(kit.world, rack, "StairsNorth", {0.f, kCatwalkHeight / 2.f, deck / 2.f + ramp / 2.f},
            {2.f, kCatwalkHeight, ramp}, {"Metal", {}}, 180.f);
  SolidRamp(kit.world, rack, "StairsSouth", {0.f, kCatwalkHeight / 2.f, -deck / 2.f - ramp / 2.f},
            {2.f, kCatwalkHeight, ramp}, {"Metal", {}}, 0.f);
  // Railing on one side is cover up there; the other side is open to shoot over the pipes.
  SolidBox(kit.world, rack, "Railing", {1.2f, kCatwalkHeight + 0.5f, 0.f}, {0.15f, 1.f, deck},
           kit.look.accent);
  for (float x : {-0.8f, 0.f, 0.8f})
    Decor(kit.world, rack, "Pipe", MeshShape::Box, {x, kCatwalkHeight - 0.8f, 0.f}, {0.5f, 0.5f, deck},
          {"Metal", {0.8f, 0.75f, 0.7f, 1.f}});
  for (float z = -deck / 2.f; z <= deck / 2.f + 0.01f; z += 6.f)
    for (float x : {-1.2f, 1.2f})
      Decor(kit.world, rack, "Leg", MeshShape::Box, {x, (kCatwalkHeight - 0.3f) / 2.f, z},
            {0.3f, kCatwalkHeight - 0.3f, 0.3f}, {"Metal_Dark", {}});
}

}  // namespace

void BuildRefineryLayout(LayoutKit& kit) {
  // The players come in from the west and the east gates; the enemies hold the four quarters of the
  // plant round the middle rack.
  kit.Start(0, 3);
  kit.Start(5, 2);
  const float quarter = 18.f;
  for (int i = 0; i < 4; ++i)
    kit.SpawnAreaAt({(i % 2 ? quarter : -quarter), 0.f, (i / 2 ? -quarter : quarter)}, i + 1);

  // The tank farm: three tanks in the north-west corner, a bund wall on its open sides.
  GameObject* farm = kit.Site("TankFarm", {});
  const glm::vec3 tanks[] = {{-40.f, 0.f, 40.f}, {-26.f, 0.f, 40.f}, {-40.f, 0.f, 26.f}};
  for (const glm::vec3& at : tanks) {
    kit.Reserve(at, 6.f);
    const float size = kit.random.Range(7.f, 9.f);
    Tank(kit, farm, at, size, kit.random.Range(6.f, 9.f));
  }
  SolidBox(kit.world, farm, "Bund", {-40.5f, 0.6f, 19.f}, {15.f, 1.2f, 0.6f}, kit.look.wall);
  SolidBox(kit.world, farm, "Bund", {-17.f, 0.6f, 39.5f}, {0.6f, 1.2f, 17.f}, kit.look.wall);

  // Two racks: one east-west through the middle, one north-south down the east side.
  const float rackZ = kit.random.Range(-2.f, 2.f);
  PipeRack(kit, {-4.f, 0.f, rackZ + 6.f}, 40.f, false);
  PipeRack(kit, {32.f, 0.f, -14.f}, 34.f, true);

  // Process units: sheds, a column and the flare stack.
  const glm::vec3 sheds[] = {{-30.f, 0.f, -36.f}, {6.f, 0.f, 34.f}};
  BuildBuilding(kit.world, kit.Site("Shed", sheds[0]), kit.look, {}, 0);
  BuildBuilding(kit.world, kit.Site("Shed", sheds[1]), kit.look, {}, 1);
  const glm::vec3 columnAt{4.f, 0.f, -32.f};
  GameObject* unit = kit.Site("Column", columnAt);
  SolidCylinder(kit.world, unit, "Column", {0.f, 9.f, 0.f}, {3.f, 18.f, 3.f}, {"Metal", {}});
  for (float y : {4.f, 9.f, 14.f})
    Decor(kit.world, unit, "Ring", MeshShape::Cylinder, {0.f, y, 0.f}, {3.4f, 0.3f, 3.4f}, kit.look.accent);
  SolidBox(kit.world, unit, "Skid", {4.f, 0.8f, 0.f}, {3.f, 1.6f, 2.f}, {"Metal_Dark", {}});
  GameObject* flare = kit.Site("Flare", {36.f, 0.f, 24.f});
  SolidCylinder(kit.world, flare, "Stack", {0.f, 10.f, 0.f}, {1.5f, 20.f, 1.5f}, {"Concrete", {}});
  Decor(kit.world, flare, "Flame", MeshShape::Sphere, {0.f, 20.6f, 0.f}, {1.4f, 2.f, 1.4f}, {"Glow_Red", {}},
        false);

  // Oil on the ground, and drums and valve boxes as cover along the ways.
  kit.Hazard({{-12.f, -40.f}, {9.f, 7.f}}, true);
  kit.Hazard({{-8.f, 40.f}, {8.f, 7.f}}, true);
  for (const glm::vec3& shed : sheds) kit.Reserve(shed, 8.f);
  kit.Reserve(columnAt, 5.f);
  kit.Reserve({36.f, 0.f, 24.f}, 3.f);
  for (int i = 0; i < 10; ++i) {
    const float x = kit.random.Range(-44.f, 44.f);
    const float z = kit.random.Range(-44.f, 44.f);
    const glm::vec3 at{x, 0.f, z};
    if (!kit.Clear(at, 2.f)) continue;
    if (kit.random.Chance(0.5f))
      SolidCylinder(kit.world, kit.Site("Drums", at), "Drum", {0.f, 0.6f, 0.f}, {1.6f, 1.2f, 1.6f},
                    kit.look.accent);
    else
      SolidBox(kit.world, kit.Site("ValveBox", at), "Box", {0.f, 0.7f, 0.f}, {2.6f, 1.4f, 1.4f},
               {"Metal_Dark", {}}, kit.random.Range(0.f, 90.f));
  }
}

}  // namespace tps::build
