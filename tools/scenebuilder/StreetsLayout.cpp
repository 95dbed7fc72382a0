// City streets: two avenues (columns 1 and 4) cross two streets (rows 2 and 5); the cells between are
// brick blocks, 12 m a side, so a 4 m alley runs between neighbouring blocks. One block is a low
// building whose roof is reached by fire stairs from its alley, a firing spot over a crossing. Cars
// stand along the kerbs, barriers and shelters at the crossings, and the road east of the first start
// is dug up (the construction pit).
#include <algorithm>
#include <string>

#include "EnvProps.h"
#include "LayoutGrammars.h"

namespace tps::build {
namespace {

bool IsAvenue(int column) {
  return column == 1 || column == 4;
}
bool IsStreet(int row) {
  return row == 2 || row == 5;
}

void Block(LayoutKit& kit, int column, int row, float height) {
  const glm::vec3 c = LayoutKit::Cell(column, row);
  GameObject* block = kit.Site("Block", c);
  const float shade = kit.random.Range(0.8f, 1.1f);
  Paint brick = kit.look.building;
  brick.tint = {brick.tint.r * shade, brick.tint.g * shade * 0.95f, brick.tint.b * shade * 0.9f, 1.f};
  SolidBox(kit.world, block, "Body", {0.f, height / 2.f, 0.f}, {12.f, height, 12.f}, brick);
  Decor(kit.world, block, "Roof", MeshShape::Box, {0.f, height + 0.2f, 0.f}, {12.6f, 0.4f, 12.6f},
        kit.look.roof);
  // Window bands on the faces that look onto a road.
  const int floors = std::max(1, static_cast<int>(height / 3.5f));
  for (int floor = 0; floor < floors; ++floor) {
    const float y = 1.8f + 3.5f * static_cast<float>(floor);
    if (IsStreet(row + 1) || IsStreet(row - 1))
      Decor(kit.world, block, "Windows", MeshShape::Box, {0.f, y, IsStreet(row + 1) ? -6.05f : 6.05f},
            {10.f, 1.1f, 0.1f}, {"Glass", {}});
    if (IsAvenue(column + 1) || IsAvenue(column - 1))
      Decor(kit.world, block, "Windows", MeshShape::Box, {IsAvenue(column + 1) ? 6.05f : -6.05f, y, 0.f},
            {0.1f, 1.1f, 10.f}, {"Glass", {}});
  }
}

/// A two-storey shop whose flat roof is reached by fire stairs rising north from the road on its south
/// side (`side` 0 west half, 1 east half); a parapet round the roof is cover for whoever holds it.
void Rooftop(LayoutKit& kit, int column, int row, int side) {
  const glm::vec3 c = LayoutKit::Cell(column, row);
  GameObject* roof = kit.Site("Rooftop", c);
  const float height = 4.f;
  const float stairsX = side ? 4.5f : -4.5f;
  SolidDeck(kit.world, roof, "Body", {0.f, height / 2.f, 2.5f}, {12.f, height, 7.f}, kit.look.building);
  SolidRamp(kit.world, roof, "FireStairs", {stairsX, height / 2.f, -5.f}, {3.f, height, 2.f * height},
            {"Metal_Dark", {}}, 0.f);
  SolidBox(kit.world, roof, "ParapetNorth", {0.f, height + 0.5f, 5.8f}, {12.f, 1.f, 0.4f}, kit.look.wall);
  SolidBox(kit.world, roof, "ParapetEast", {5.8f, height + 0.5f, 2.5f}, {0.4f, 1.f, 7.f}, kit.look.wall);
  SolidBox(kit.world, roof, "ParapetWest", {-5.8f, height + 0.5f, 2.5f}, {0.4f, 1.f, 7.f}, kit.look.wall);
  SolidBox(kit.world, roof, "ParapetSouth", {-stairsX * 0.6f, height + 0.5f, -0.8f}, {7.f, 1.f, 0.4f},
           kit.look.wall);
  Decor(kit.world, roof, "Sign", MeshShape::Box, {-stairsX * 0.6f, 2.6f, -1.05f}, {5.f, 1.f, 0.1f},
        kit.look.accent);
  Decor(kit.world, roof, "Vent", MeshShape::Box, {-stairsX * 0.5f, height + 0.6f, 3.5f}, {1.5f, 1.2f, 1.5f},
        {"Metal", {}});
}

void ParkedCars(LayoutKit& kit, int column, int row, int& variant) {
  const glm::vec3 c = LayoutKit::Cell(column, row);
  const bool alongZ = IsAvenue(column);
  for (int kerb = -1; kerb <= 1; kerb += 2) {
    if (!kit.random.Chance(0.65f)) continue;
    const float along = kit.random.Range(-4.f, 4.f);
    const glm::vec3 offset = alongZ ? glm::vec3(5.5f * kerb, 0.f, along) : glm::vec3(along, 0.f, 5.5f * kerb);
    if (!kit.Clear(c + offset, 2.5f)) continue;
    GameObject* site = kit.Site("Parked", c + offset);
    BuildVehicle(kit.world, site, kit.look, {}, alongZ ? 0.f : 90.f, variant++);
  }
}

void Crossing(LayoutKit& kit, int column, int row) {
  const glm::vec3 c = LayoutKit::Cell(column, row);
  GameObject* crossing = kit.Site("Crossing", c);
  // Concrete barriers at two corners, a lamp at a third.
  const int corner = kit.random.Below(4);
  for (int i = 0; i < 2; ++i) {
    const int k = (corner + 2 * i) % 4;
    const glm::vec3 at{(k % 2 ? 5.f : -5.f), 0.5f, (k / 2 ? 5.f : -5.f)};
    if (kit.Clear(c + at, 1.5f))
      SolidBox(kit.world, crossing, "Barrier", at, {3.f, 1.f, 0.6f}, kit.look.accent, k % 2 ? 45.f : -45.f);
  }
  const glm::vec3 lamp{(corner % 2 ? -6.5f : 6.5f), 0.f, (corner / 2 ? -6.5f : 6.5f)};
  if (kit.Clear(c + lamp, 0.5f)) BuildLamp(kit.world, crossing, kit.look, lamp);
}

}  // namespace

void BuildStreetsLayout(LayoutKit& kit) {
  // The first start and the pit beside it are where the training ground and its scenarios expect them.
  kit.Start(1, 2);
  kit.Start(4, 3, 180.f);  // down the avenue
  kit.SpawnArea(4, 0);
  kit.SpawnArea(5, 2);
  kit.SpawnArea(0, 5);
  kit.SpawnArea(2, 5);
  kit.Hazard({{-8.f, 8.f}, {8.f, 12.f}}, false);

  const int rooftop = kit.random.Below(2);
  const int rooftopColumn = 3;
  const int rooftopRow = rooftop ? 4 : 1;
  int variant = 0;
  for (int row = 0; row < kMapCells; ++row)
    for (int column = 0; column < kMapCells; ++column) {
      const bool road = IsAvenue(column) || IsStreet(row);
      if (!road) {
        if (column == rooftopColumn && row == rooftopRow)
          Rooftop(kit, column, row, kit.random.Below(2));
        else
          Block(kit, column, row, 8.f + 4.f * static_cast<float>(kit.random.Below(3)));
        continue;
      }
      if (IsAvenue(column) && IsStreet(row)) {
        Crossing(kit, column, row);
        continue;
      }
      // The avenue north of the first start is the training ground's street: kept free.
      if (column == 1 && row < 2) continue;
      if (column == 4 && row == 1) continue;  // the bus stop
      ParkedCars(kit, column, row, variant);
    }

  // Dumpsters in the alleys between blocks: cover where the alleys cross.
  GameObject* alleys = kit.Site("Alleys", {});
  const glm::vec3 dumpsters[] = {
      {0.f, 0.7f, 28.f}, {0.f, 0.7f, -20.f}, {-40.f, 0.7f, 32.f}, {40.f, 0.7f, -16.f}};
  for (const glm::vec3& at : dumpsters) {
    const float shift = kit.random.Range(-3.f, 3.f);
    if (kit.Clear(at + glm::vec3(0.f, 0.f, shift), 1.5f))
      SolidBox(kit.world, alleys, "Dumpster", at + glm::vec3(0.f, 0.f, shift), {1.4f, 1.4f, 1.4f},
               {"Paint", {0.2f, 0.45f, 0.25f, 1.f}});
  }
  // A bus shelter on the avenue's kerb and the road works round the pit.
  BuildLandmark(kit.world, kit.Site("Corner", LayoutKit::Cell(4, 1) + glm::vec3(-2.f, 0.f, 0.f)), kit.look,
                {}, 0);
  GameObject* works = kit.Site("RoadWorks", {-8.f, 0.f, 8.f});
  SolidBox(kit.world, works, "SpoilHeap", {0.f, 0.6f, -7.2f}, {6.f, 1.2f, 1.4f},
           {"Ground", {0.5f, 0.4f, 0.3f, 1.f}});
}

}  // namespace tps::build
