// Harbour: the north sixth of the map is the basin, three piers reach into it from the quay apron;
// gantry cranes stand over the apron; south of it a container yard of stacks one to three high in
// east-west rows leaves lanes between them, with one row a man high that a loading ramp climbs, a
// lookout over the yard; warehouses close the south edge. Falling off a pier is the hazard.
#include <string>

#include "EnvProps.h"
#include "LayoutGrammars.h"

namespace tps::build {
namespace {

constexpr float kQuayEdge = 30.f;  // the basin lies north of it
constexpr float kContainerHeight = 2.6f;

Paint ContainerPaint(LayoutKit& kit) {
  const Color tints[] = {{0.75f, 0.25f, 0.12f, 1.f},
                         {0.12f, 0.4f, 0.6f, 1.f},
                         {0.25f, 0.5f, 0.2f, 1.f},
                         {0.85f, 0.65f, 0.15f, 1.f},
                         {0.6f, 0.6f, 0.62f, 1.f}};
  return {"Paint", tints[kit.random.Below(5)]};
}

/// One body round a stack of containers, each drawn in its own colour.
void Stack(LayoutKit& kit, GameObject* parent, glm::vec3 at, int high, float yaw) {
  GameObject* stack =
      Blocker(kit.world, parent, "Stack", at + glm::vec3(0.f, kContainerHeight * high / 2.f, 0.f),
              {6.f, kContainerHeight * static_cast<float>(high), 2.4f}, yaw);
  for (int level = 0; level < high; ++level) {
    const float y = kContainerHeight * (static_cast<float>(level) + 0.5f) - kContainerHeight * high / 2.f;
    Decor(kit.world, stack, "Container", MeshShape::Box, {0.f, y, 0.f}, {6.f, kContainerHeight - 0.05f, 2.4f},
          ContainerPaint(kit));
  }
}

void Crane(LayoutKit& kit, float x) {
  GameObject* crane = kit.Site("Crane", {x, 0.f, 22.f});
  const Paint& steel = kit.look.accent;
  for (int leg = 0; leg < 4; ++leg) {
    const glm::vec3 at{(leg % 2 ? 5.f : -5.f), 8.f, (leg / 2 ? 5.f : -5.f)};
    SolidBox(kit.world, crane, "Leg", at, {0.9f, 16.f, 0.9f}, steel);
  }
  Decor(kit.world, crane, "Portal", MeshShape::Box, {0.f, 16.5f, 0.f}, {11.f, 1.f, 11.f}, steel);
  Decor(kit.world, crane, "Boom", MeshShape::Box, {0.f, 17.5f, 12.f}, {1.4f, 1.f, 30.f}, steel);
  Decor(kit.world, crane, "Cab", MeshShape::Box, {0.f, 15.f, 3.f}, {2.2f, 2.f, 2.2f}, {"Glass", {}});
  Decor(kit.world, crane, "Cable", MeshShape::Box, {0.f, 11.f, 14.f}, {0.1f, 12.f, 0.1f}, {"Metal_Dark", {}});
}

}  // namespace

void BuildHarbourLayout(LayoutKit& kit) {
  kit.Start(1, 4);
  kit.Start(4, 4);
  kit.SpawnArea(1, 1);
  kit.SpawnArea(4, 1);
  kit.SpawnArea(0, 3);
  kit.SpawnArea(5, 3);

  // The basin and the piers over it, their decks level with the quay.
  kit.Hazard({{0.f, (kQuayEdge + kMapHalf) / 2.f}, {2.f * kMapHalf, kMapHalf - kQuayEdge}}, true, false);
  GameObject* piers = kit.Site("Piers", {0.f, 0.f, kQuayEdge});
  for (float x : {-32.f, 0.f, 32.f}) {
    SolidDeck(kit.world, piers, "Pier", {x, -0.5f, 6.f}, {7.f, 1.f, 12.f},
              {"Wood", {0.75f, 0.7f, 0.6f, 1.f}});
    for (float side : {-3.2f, 3.2f})
      Decor(kit.world, piers, "Bollard", MeshShape::Cylinder, {x + side, 0.3f, 11.f}, {0.5f, 0.6f, 0.5f},
            {"Metal_Dark", {}});
    // A few crates on each pier: cover out over the water.
    SolidBox(kit.world, piers, "Crates", {x + 1.5f, 0.6f, 7.f}, {2.4f, 1.2f, 1.2f}, {"Crate", {}}, 10.f);
  }
  Decor(kit.world, piers, "QuayEdge", MeshShape::Box, {0.f, 0.1f, 0.f}, {2.f * kMapHalf, 0.2f, 0.4f},
        kit.look.accent, false);
  Crane(kit, -8.f);
  Crane(kit, 8.f);

  // The yard: four rows of stacks between z 14 and -12, broken into bays with a lane every 9 m.
  GameObject* yard = kit.Site("Yard", {});
  const float rows[] = {10.f, 2.f, -6.f, -14.f};
  const int rampRow = kit.random.Below(2) + 1;
  for (int r = 0; r < 4; ++r) {
    for (int bay = -3; bay <= 3; ++bay) {
      const glm::vec3 at{9.f * static_cast<float>(bay), 0.f, rows[r]};
      if (r == rampRow) continue;
      if (!kit.Clear(at, 3.5f) || kit.random.Chance(0.2f)) continue;
      Stack(kit, yard, at, 1 + kit.random.Below(3), 0.f);
    }
  }
  // The lookout row: two lines of containers one high end to end, a ramp up its west end, crates along
  // its north edge to hide behind up there.
  GameObject* lookout = kit.Site("Lookout", {0.f, 0.f, rows[rampRow]});
  SolidDeck(kit.world, lookout, "Row", {0.f, kContainerHeight / 2.f, 0.f}, {24.f, kContainerHeight, 4.8f},
            ContainerPaint(kit));
  Decor(kit.world, lookout, "Seam", MeshShape::Box, {0.f, kContainerHeight / 2.f, 0.f}, {24.1f, 0.1f, 4.85f},
        {"Metal_Dark", {}}, false);
  SolidRamp(kit.world, lookout, "LoadingRamp", {-12.f - kContainerHeight, kContainerHeight / 2.f, -1.2f},
            {2.4f, kContainerHeight, 2.f * kContainerHeight}, {"Metal", {}}, 90.f);
  for (float x : {-6.f, 0.f, 6.f})
    SolidBox(kit.world, lookout, "Crate", {x, kContainerHeight + 0.5f, 1.7f}, {1.6f, 1.f, 1.f},
             {"Crate", {}});

  // Trucks and forklifts in the lanes.
  int variant = 0;
  const float lanes[] = {6.f, -2.f, -10.f, -21.f, 17.f, 6.f};
  for (float z : lanes) {
    const float x = kit.random.Range(-36.f, 36.f);
    const glm::vec3 at{x, 0.f, z};
    if (kit.Clear(at, 4.f)) BuildVehicle(kit.world, kit.Site("Truck", at), kit.look, {}, 90.f, variant++);
  }

  // Warehouses along the south wall, a gap between each.
  for (int column = 0; column < kMapCells; ++column) {
    if (column == 1 || column == 4) continue;  // behind the starts the quay runs to the wall
    BuildBuilding(kit.world, kit.Site("Warehouse", LayoutKit::Cell(column, 5) + glm::vec3(0.f, 0.f, -2.f)),
                  kit.look, {}, column);
  }
}

}  // namespace tps::build
