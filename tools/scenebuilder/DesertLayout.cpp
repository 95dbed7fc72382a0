// Desert village: walled compounds (a courtyard behind a 2.4 m wall with one gate, a house whose flat
// roof looks over the walls, stairs up to it from the courtyard) and plain mud houses line narrow
// lanes; the market square in the middle holds stalls round the well; a dry sinkhole has opened in
// one lane. Cells: S spawn area, P start, C compound, H house, M market, K sinkhole, . open lane.
#include <cmath>
#include <string>

#include "EnvProps.h"
#include "LayoutGrammars.h"

namespace tps::build {
namespace {

constexpr const char* kMap[kMapCells] = {"SHC.HS", "C.HC.H", "HPMMC.", ".CMMPH", "H.CK.C", "SHC.HS"};
constexpr float kCompoundHalf = 6.5f;
constexpr float kWallHeight = 2.4f;

/// The compound's walls, the gate on side `gate` (0 south, 1 east, 2 north, 3 west), the house in the
/// half away from the gate with its roof stairs, and a cart in the courtyard.
void Compound(LayoutKit& kit, glm::vec3 c, int gate) {
  GameObject* compound = kit.Site("Compound", c, -90.f * static_cast<float>(gate));
  // Built facing south (the gate in the local -z wall), then turned so the gate faces `gate`.
  const Paint& wall = kit.look.wall;
  const float h = kWallHeight / 2.f;
  const float span = 2.f * kCompoundHalf;
  SolidBox(kit.world, compound, "WallBack", {0.f, h, kCompoundHalf}, {span, kWallHeight, 0.5f}, wall);
  SolidBox(kit.world, compound, "WallLeft", {-kCompoundHalf, h, 0.f}, {0.5f, kWallHeight, span}, wall);
  SolidBox(kit.world, compound, "WallRight", {kCompoundHalf, h, 0.f}, {0.5f, kWallHeight, span}, wall);
  const float gateX = kit.random.Range(-2.f, 2.f);
  const float leftLength = gateX - 2.f + kCompoundHalf;
  const float rightLength = kCompoundHalf - gateX - 2.f;
  SolidBox(kit.world, compound, "WallFront", {-kCompoundHalf + leftLength / 2.f, h, -kCompoundHalf},
           {leftLength, kWallHeight, 0.5f}, wall);
  SolidBox(kit.world, compound, "WallFront", {kCompoundHalf - rightLength / 2.f, h, -kCompoundHalf},
           {rightLength, kWallHeight, 0.5f}, wall);
  Decor(kit.world, compound, "GateBeam", MeshShape::Box, {gateX, kWallHeight + 0.6f, -kCompoundHalf},
        {4.6f, 0.4f, 0.6f}, {"Wood", {}});

  // The house fills the back of the courtyard; its roof (3.2 m) looks over every wall.
  const float roof = 3.2f;
  const float run = 1.6f * roof;
  // The house fills the back of the courtyard, leaving room in front of its stairs' foot.
  constexpr float kFront = 1.5f;
  SolidDeck(kit.world, compound, "House", {0.f, roof / 2.f, (kFront + 6.25f) / 2.f},
            {12.5f, roof, 6.25f - kFront}, kit.look.building);
  Decor(kit.world, compound, "Door", MeshShape::Box, {-3.f, 1.f, kFront - 0.01f}, {1.2f, 2.f, 0.1f},
        {"Wood", {}});
  SolidBox(kit.world, compound, "Parapet", {0.f, roof + 0.45f, 6.1f}, {12.5f, 0.9f, 0.4f}, kit.look.building);
  const float stairsX = kit.random.Chance(0.5f) ? 4.3f : -4.3f;
  SolidRamp(kit.world, compound, "Stairs", {stairsX, roof / 2.f, kFront - run / 2.f}, {2.f, roof, run},
            kit.look.cover, 0.f);
  // A cart or a pile of sacks in the courtyard.
  SolidBox(kit.world, compound, "Cart", {-stairsX * 0.6f, 0.6f, -3.8f}, {2.4f, 1.2f, 1.4f}, kit.look.cover,
           kit.random.Range(-20.f, 20.f));
}

void Market(LayoutKit& kit) {
  GameObject* market = kit.Site("Market", {});
  SolidCylinder(kit.world, market, "Well", {0.f, 0.5f, 0.f}, {2.6f, 1.f, 2.6f}, kit.look.wall);
  Decor(kit.world, market, "WellFrame", MeshShape::Box, {0.f, 2.f, 0.f}, {2.8f, 0.2f, 0.2f}, {"Wood", {}});
  const Paint awnings[] = {kit.look.accent, {"Cloth_Khaki", {}}, {"Cloth_White", {}}, {"Cloth_Green", {}}};
  for (int i = 0; i < 6; ++i) {
    const float angle = glm::radians(60.f * static_cast<float>(i) + kit.random.Range(-12.f, 12.f));
    const glm::vec3 at{9.f * std::sin(angle), 0.f, 9.f * std::cos(angle)};
    if (!kit.Clear(at, 2.f)) continue;
    GameObject* stall = Marker(kit.world, market, "Stall", at, glm::degrees(angle));
    SolidBox(kit.world, stall, "Counter", {0.f, 0.55f, 0.f}, {3.f, 1.1f, 1.f}, {"Wood", {}});
    Decor(kit.world, stall, "Awning", MeshShape::Box, {0.f, 2.4f, 0.4f}, {3.4f, 0.1f, 2.2f}, awnings[i % 4]);
  }
}

void OpenLane(LayoutKit& kit, glm::vec3 c) {
  GameObject* lane = kit.Site("Lane", c);
  const float x = kit.random.Range(-4.f, 4.f);
  const float z = kit.random.Range(-4.f, 4.f);
  if (kit.Clear(c + glm::vec3(x, 0.f, z), 1.f)) {
    GameObject* palm = Marker(kit.world, lane, "Palm", {x, 0.f, z});
    SolidCylinder(kit.world, palm, "Trunk", {0.f, 3.f, 0.f}, {0.5f, 6.f, 0.5f},
                  {"Wood", {0.8f, 0.65f, 0.45f, 1.f}});
    const Paint leaves{"Cloth_Green", {0.9f, 1.f, 0.6f, 1.f}};
    Decor(kit.world, palm, "Leaves", MeshShape::Sphere, {0.f, 6.1f, 0.f}, {4.5f, 0.6f, 1.4f}, leaves);
    Decor(kit.world, palm, "Leaves2", MeshShape::Sphere, {0.f, 6.f, 0.f}, {1.4f, 0.6f, 4.5f}, leaves);
  }
  if (kit.Clear(c + glm::vec3(-x, 0.f, -z), 1.5f))
    SolidBox(kit.world, lane, "Sacks", {-x, 0.5f, -z}, {2.2f, 1.f, 1.2f}, kit.look.cover, 30.f);
}

}  // namespace

void BuildDesertLayout(LayoutKit& kit) {
  for (int row = 0; row < kMapCells; ++row)
    for (int column = 0; column < kMapCells; ++column) {
      if (kMap[row][column] == 'P') kit.Start(column, row);
      if (kMap[row][column] == 'S') kit.SpawnArea(column, row);
    }
  for (int row = 0; row < kMapCells; ++row)
    for (int column = 0; column < kMapCells; ++column) {
      const glm::vec3 c = LayoutKit::Cell(column, row);
      switch (kMap[row][column]) {
        case 'C': {
          // The gate opens towards the middle of the map, never onto the narrow strip by the wall.
          const int toward = std::abs(c.x) > std::abs(c.z) ? (c.x > 0.f ? 3 : 1) : (c.z > 0.f ? 0 : 2);
          Compound(kit, c, toward);
          break;
        }
        case 'H':
          BuildBuilding(kit.world, kit.Site("House", c), kit.look, {}, column + row + kit.random.Below(2));
          break;
        case 'K':
          kit.Hazard({{c.x, c.z}, {8.f, 8.f}}, false);
          break;
        case '.':
          OpenLane(kit, c);
          break;
        default:
          break;
      }
    }
  Market(kit);
}

}  // namespace tps::build
