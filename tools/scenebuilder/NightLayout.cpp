// Night district: towers 12 to 22 m tall, 11 m a side, stand on every cell that is not a square, so
// the ways between them are lanes 5 m wide, lit by lamps at their crossings and by the towers' windows
// and neon. A canal fills the lane south of the third row, crossed by three footbridges; an elevated
// walkway runs up one lane over the heads of those below. The spawn areas are small squares (S) north
// of the canal, the starts (P) the ends of a boulevard south of it (O), each looking along it; K is a
// square with a kiosk.
#include <algorithm>
#include <string>

#include "EnvProps.h"
#include "LayoutGrammars.h"

namespace tps::build {
namespace {

constexpr float kTowerHalf = 5.5f;
constexpr float kCanalZ = -16.f;

void Tower(LayoutKit& kit, glm::vec3 c, int variant) {
  const float height = 12.f + 2.5f * static_cast<float>(kit.random.Below(5));
  GameObject* tower = kit.Site("Tower", c);
  const float shade = kit.random.Range(0.8f, 1.2f);
  Paint body = kit.look.building;
  body.tint = {body.tint.r * shade, body.tint.g * shade, body.tint.b * shade * 1.05f, 1.f};
  SolidBox(kit.world, tower, "Body", {0.f, height / 2.f, 0.f}, {2.f * kTowerHalf, height, 2.f * kTowerHalf},
           body);
  Decor(kit.world, tower, "Roof", MeshShape::Box, {0.f, height + 0.3f, 0.f}, {11.4f, 0.6f, 11.4f},
        kit.look.roof);
  // Lit windows: bands on two faces (two on the first, one on the second), their floors and colours
  // drawn from the seed.
  const Color warm{0.85f, 0.7f, 0.42f, 1.f};
  const Color cold{0.5f, 0.7f, 0.85f, 1.f};
  const int floors = static_cast<int>(height / 3.5f);
  for (int band = 0; band < 3; ++band) {
    const int face = band / 2;
    const float side = (variant + face) % 2 ? 1.f : -1.f;
    const float y = 2.f + 3.5f * static_cast<float>(1 + kit.random.Below(floors - 1));
    const Paint glow{"Glow", kit.random.Chance(0.7f) ? warm : cold};
    if (face == 0)
      Decor(kit.world, tower, "Windows", MeshShape::Box, {0.f, y, side * (kTowerHalf + 0.05f)},
            {9.f, 1.2f, 0.1f}, glow, false);
    else
      Decor(kit.world, tower, "Windows", MeshShape::Box, {side * (kTowerHalf + 0.05f), y, 0.f},
            {0.1f, 1.2f, 9.f}, glow, false);
  }
  // A neon sign over the lane at shop height, and a shop front under it.
  const Color neon[] = {
      {1.f, 0.3f, 0.8f, 1.f}, {0.3f, 0.9f, 1.f, 1.f}, {1.f, 0.75f, 0.2f, 1.f}, {0.5f, 1.f, 0.4f, 1.f}};
  const float side = variant % 2 ? 1.f : -1.f;
  Decor(kit.world, tower, "Neon", MeshShape::Box, {side * (kTowerHalf + 0.4f), 4.5f, 0.f}, {0.2f, 1.4f, 4.f},
        {"Glow", neon[kit.random.Below(4)]}, false);
  Decor(kit.world, tower, "ShopFront", MeshShape::Box, {side * (kTowerHalf + 0.05f), 1.4f, 0.f},
        {0.1f, 2.2f, 6.f}, {"Glow", {0.9f, 0.8f, 0.6f, 1.f}}, false);
}

void Footbridge(LayoutKit& kit, float x) {
  GameObject* bridge = kit.Site("Footbridge", {x, 0.f, kCanalZ});
  SolidDeck(kit.world, bridge, "Deck", {0.f, -0.1f, 0.f}, {3.f, 0.5f, 7.f}, {"Metal_Dark", {}});
  for (float side : {-1.45f, 1.45f})
    SolidBox(kit.world, bridge, "Rail", {side, 0.6f, 0.f}, {0.1f, 1.f, 7.f}, kit.look.accent);
}

}  // namespace

void BuildNightLayout(LayoutKit& kit) {
  constexpr const char* kSquares[kMapCells] = {"......", ".S..S.", "..SS..", "......", ".POOP.", "K....."};
  for (int row = 0; row < kMapCells; ++row)
    for (int column = 0; column < kMapCells; ++column) {
      // The starts look along their plaza, the open cell beside them.
      if (kSquares[row][column] == 'P') kit.Start(column, row, column < kMapCells / 2 ? 90.f : -90.f);
      if (kSquares[row][column] == 'S') kit.SpawnArea(column, row);
    }
  // The canal in the lane between rows 3 and 4, its three bridges on the north-south lanes.
  kit.Hazard({{0.f, kCanalZ}, {2.f * kMapHalf, 4.6f}}, true, false);
  for (float x : {-32.f, 0.f, 32.f}) Footbridge(kit, x);

  int variant = 0;
  for (int row = 0; row < kMapCells; ++row)
    for (int column = 0; column < kMapCells; ++column) {
      const glm::vec3 c = LayoutKit::Cell(column, row);
      if (kSquares[row][column] == 'K') {
        BuildLandmark(kit.world, kit.Site("Square", c), kit.look, {}, variant++);
        continue;
      }
      if (kSquares[row][column] != '.') {
        // A square keeps its middle clear: one lamp at its east or west edge.
        GameObject* square = kit.Site("Square", c);
        const float x = kit.random.Chance(0.5f) ? 7.5f : -7.5f;
        BuildLamp(kit.world, square, kit.look, {x, 0.f, x > 0.f ? 2.f : -2.f});
        continue;
      }
      Tower(kit, c, variant++);
    }
  // Lamps at lane crossings (their lights are the streets' light), and bins and crates in the lanes.
  for (int i = 0; i < 10; ++i) {
    const int column = 1 + kit.random.Below(5);
    const int row = 1 + kit.random.Below(5);
    const glm::vec3 at{-kMapHalf + kCellSize * static_cast<float>(column) + 2.f, 0.f,
                       kMapHalf - kCellSize * static_cast<float>(row) + 2.f};
    if (kit.Clear(at, 4.5f)) {  // clear of the squares' own lamps (and the story's camera)
      BuildLamp(kit.world, kit.Site("Lamp", at), kit.look, {});
      kit.Reserve(at, 2.f);
    }
  }
  for (int i = 0; i < 12; ++i) {
    const bool northSouth = kit.random.Chance(0.5f);
    const int line = 1 + kit.random.Below(5);
    const float along = kit.random.Range(-44.f, 44.f);
    const float lane = -kMapHalf + kCellSize * static_cast<float>(line);
    const glm::vec3 at = northSouth ? glm::vec3(lane + 1.2f, 0.f, along) : glm::vec3(along, 0.f, lane - 1.2f);
    if (kit.Clear(at, 1.2f))
      SolidBox(kit.world, kit.Site("Bins", at), "Bin", {0.f, 0.6f, 0.f}, {1.2f, 1.2f, 1.2f}, kit.look.cover);
  }
  // The walkway: a deck 3.5 m up over the westmost lane, a stair at its south end.
  GameObject* walk = RaisedDeck(kit.world, kit.Site("Walkway", {-32.f, 0.f, 14.f}), "Deck", {}, {3.f, 12.f},
                                3.5f, 0, 2.f, {"Metal_Dark", {}}, {"Metal", {}});
  SolidBox(kit.world, walk, "Rail", {1.4f, 4.f, 0.f}, {0.1f, 1.f, 12.f}, kit.look.accent);
  Decor(kit.world, walk, "Strip", MeshShape::Box, {-1.45f, 3.4f, 0.f}, {0.1f, 0.15f, 12.f}, kit.look.accent,
        false);
}

}  // namespace tps::build
