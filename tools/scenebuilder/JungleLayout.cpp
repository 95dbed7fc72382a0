// Jungle camp: a river runs east-west across the map with a bend in the middle and three plank
// bridges over it; the camp on the north bank is huts on stilts (decks 3.2 m up a ladder ramp, walked
// under too) round a clearing; both banks are thick with trees, bushes, fallen logs and rocks. The
// river is the hazard. The players start on the south bank.
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "LayoutGrammars.h"

namespace tps::build {
namespace {

// The river: the west reach and the east reach, offset by a bend at x 0.
constexpr GroundRect kWestReach{{-24.f, -8.f}, {48.f, 8.f}};
constexpr GroundRect kEastReach{{24.f, -4.f}, {48.f, 8.f}};

void Bridge(LayoutKit& kit, float x, const GroundRect& reach) {
  GameObject* bridge = kit.Site("Bridge", {x, 0.f, reach.centre.y});
  const float length = reach.size.y + 4.f;
  for (float end : {-1.f, 1.f}) kit.Reserve({x, 0.f, reach.centre.y + end * (length / 2.f + 2.f)}, 4.f);
  SolidDeck(kit.world, bridge, "Planks", {0.f, -0.1f, 0.f}, {3.2f, 0.5f, length},
            {"Wood", {0.7f, 0.55f, 0.4f, 1.f}});
  for (float side : {-1.5f, 1.5f}) {
    Decor(kit.world, bridge, "Rope", MeshShape::Box, {side, 1.f, 0.f}, {0.08f, 0.08f, length},
          {"Cloth_Khaki", {}}, false);
    for (float z : {-length / 2.f, 0.f, length / 2.f})
      Decor(kit.world, bridge, "Post", MeshShape::Cylinder, {side, 0.5f, z}, {0.2f, 1.4f, 0.2f},
            {"Wood", {}});
  }
}

/// A hut on stilts: its deck 3.2 m up, a ramp to the deck on `side`, low plank walls on two sides (cover
/// for whoever stands on it) and a thatched roof.
void Hut(LayoutKit& kit, glm::vec3 at, int side) {
  const float height = 3.2f;
  kit.Reserve(at, 9.f);
  GameObject* hut = RaisedDeck(kit.world, kit.Site("Hut", at), "Stilts", {}, {6.f, 6.f}, height, side, 2.f,
                               kit.look.building, kit.look.cover);
  for (int leg = 0; leg < 4; ++leg)
    Decor(kit.world, hut, "Stilt", MeshShape::Cylinder,
          {(leg % 2 ? 2.7f : -2.7f), height / 2.f, (leg / 2 ? 2.7f : -2.7f)}, {0.3f, height, 0.3f},
          {"Wood", {}});
  // The walls stand on the two sides away from the ramp.
  const int back = (side + 2) % 4;
  const int flank = (side + 1) % 4;
  for (int wall : {back, flank}) {
    const bool alongX = wall % 2 == 0;
    const float offset = (wall == 0 || wall == 3) ? -2.8f : 2.8f;
    SolidBox(kit.world, hut, "PlankWall",
             alongX ? glm::vec3(0.f, height + 0.5f, offset) : glm::vec3(offset, height + 0.5f, 0.f),
             alongX ? glm::vec3(6.f, 1.f, 0.3f) : glm::vec3(0.3f, 1.f, 6.f), kit.look.building);
  }
  Decor(kit.world, hut, "Thatch", MeshShape::Sphere, {0.f, height + 3.f, 0.f}, {7.5f, 2.2f, 7.5f},
        kit.look.roof);
  for (int post = 0; post < 2; ++post)
    Decor(kit.world, hut, "RoofPost", MeshShape::Cylinder,
          {(post ? 2.5f : -2.5f), height + 1.2f, (post ? 2.5f : -2.5f)}, {0.2f, 2.4f, 0.2f}, {"Wood", {}});
}

void Tree(LayoutKit& kit, glm::vec3 at) {
  const float height = kit.random.Range(7.f, 11.f);
  const float crown = kit.random.Range(4.5f, 7.f);
  GameObject* tree = kit.Site("Tree", at);
  SolidCylinder(kit.world, tree, "Trunk", {0.f, height / 2.f, 0.f}, {0.7f, height, 0.7f},
                {"Wood", {0.7f, 0.6f, 0.5f, 1.f}});
  Decor(kit.world, tree, "Crown", MeshShape::Sphere, {0.f, height, 0.f}, {crown, crown * 0.6f, crown},
        {"Cloth_Green", {0.6f, 0.95f, 0.55f, 1.f}});
}

}  // namespace

void BuildJungleLayout(LayoutKit& kit) {
  kit.Start(1, 5);
  kit.Start(4, 5);
  kit.SpawnArea(0, 1);
  kit.SpawnArea(3, 0);
  kit.SpawnArea(5, 2);
  kit.SpawnArea(5, 4);

  kit.Hazard(kWestReach, true, false);
  kit.Hazard(kEastReach, true, false);
  Bridge(kit, -34.f + kit.random.Range(0.f, 6.f), kWestReach);
  Bridge(kit, -10.f + kit.random.Range(-3.f, 3.f), kWestReach);
  Bridge(kit, 20.f + kit.random.Range(-4.f, 6.f), kEastReach);
  // Reeds along the banks.
  GameObject* banks = kit.Site("Banks", {});
  for (int i = 0; i < 8; ++i) {
    const GroundRect& reach = i % 2 ? kEastReach : kWestReach;
    const float x = reach.centre.x + kit.random.Range(-22.f, 22.f);
    const float z = reach.centre.y + (i % 4 < 2 ? 1.f : -1.f) * (reach.size.y / 2.f + 0.8f);
    Decor(kit.world, banks, "Reeds", MeshShape::Capsule, {x, 0.6f, z}, {1.6f, 1.6f, 0.9f},
          {"Cloth_Green", {0.75f, 0.85f, 0.45f, 1.f}});
  }

  // The camp round its clearing on the north bank.
  const glm::vec3 camp{-14.f, 0.f, 22.f};
  const glm::vec3 huts[] = {{-8.f, 0.f, 8.f}, {8.f, 0.f, 6.f}, {-9.f, 0.f, -7.f}, {9.f, 0.f, -8.f}};
  const int ramps[] = {1, 0, 1, 1};
  kit.Reserve(camp, 4.f);
  for (int i = 0; i < 4; ++i) Hut(kit, camp + huts[i], ramps[i]);
  GameObject* fire = kit.Site("Campfire", camp);
  Decor(kit.world, fire, "Embers", MeshShape::Cylinder, {0.f, 0.1f, 0.f}, {1.4f, 0.2f, 1.4f},
        {"Glow_Red", {}}, false);
  SolidBox(kit.world, fire, "Log", {0.f, 0.3f, 2.2f}, {3.f, 0.6f, 0.7f}, kit.look.cover, 10.f);
  SolidBox(kit.world, fire, "Log", {2.4f, 0.3f, -1.f}, {0.7f, 0.6f, 3.f}, kit.look.cover, -15.f);
  Hut(kit, {24.f, 0.f, 26.f}, 0);

  // The forest closes in along the walls, and undergrowth fills the banks.
  for (int i = 0; i < 20; ++i) {
    const int edge = kit.random.Below(4);
    const float along = kit.random.Range(-44.f, 44.f);
    const float out = kit.random.Range(42.f, 45.f);
    const glm::vec3 at = edge == 0   ? glm::vec3(along, 0.f, out)
                         : edge == 1 ? glm::vec3(out, 0.f, along)
                         : edge == 2 ? glm::vec3(along, 0.f, -out)
                                     : glm::vec3(-out, 0.f, along);
    if (!kit.Clear(at, 1.f)) continue;
    kit.Reserve(at, 2.f);
    Tree(kit, at);
  }
  for (int i = 0; i < 30; ++i) {
    const float x = kit.random.Range(-45.f, 45.f);
    const float z = kit.random.Range(-45.f, 45.f);
    const float size = kit.random.Range(1.8f, 3.2f);
    if (!kit.Clear({x, 0.f, z}, size / 2.f)) continue;
    Decor(kit.world, kit.Site("Bush", {x, 0.f, z}), "Leaves", MeshShape::Sphere, {0.f, size * 0.35f, 0.f},
          {size, size * 0.8f, size}, {"Cloth_Green", {0.4f, 0.75f, 0.35f, 1.f}});
  }

  // Thick growth everywhere the paths leave room: trees (their trunks collide), bushes (drawn only:
  // they hide a body but stop no bullet), logs and rocks for cover.
  for (int i = 0; i < 70; ++i) {
    const float x = kit.random.Range(-45.f, 45.f);
    const float z = kit.random.Range(-45.f, 45.f);
    const glm::vec3 at{x, 0.f, z};
    if (!kit.Clear(at, 1.5f)) continue;
    kit.Reserve(at, 1.5f);
    const int kind = kit.random.Below(5);
    if (kind < 2) {
      Tree(kit, at);
    } else if (kind < 4) {
      const float size = kit.random.Range(2.f, 3.5f);
      Decor(kit.world, kit.Site("Bush", at), "Leaves", MeshShape::Sphere, {0.f, size * 0.35f, 0.f},
            {size, size * 0.8f, size}, {"Cloth_Green", {0.45f, 0.8f, 0.4f, 1.f}});
    } else if (kit.random.Chance(0.5f)) {
      SolidBox(kit.world, kit.Site("FallenLog", at), "Log", {0.f, 0.4f, 0.f}, {4.f, 0.8f, 0.9f},
               kit.look.cover, kit.random.Range(0.f, 180.f));
    } else {
      SolidBox(kit.world, kit.Site("Rock", at), "Rock", {0.f, 0.7f, 0.f}, {2.4f, 1.4f, 1.8f},
               {"Concrete", {0.6f, 0.65f, 0.55f, 1.f}}, kit.random.Range(0.f, 90.f));
    }
  }
}

}  // namespace tps::build
