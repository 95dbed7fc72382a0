// Snow base: a perimeter fence (x and z within 30 m) with four gates closes a base of bunkers, whose
// roofs are climbed up banked snow, a watchtower in the middle, fuel tanks and two trenches dug across
// the ground (walkable, chest deep, ramps at the ends); the enemies hold its four quarters. Outside the
// fence: pines, snow drifts, the players' starts west and east of the wire and icy ponds that kill.
#include <algorithm>
#include <cmath>
#include <string>

#include <glm/geometric.hpp>

#include "EnvProps.h"
#include "LayoutGrammars.h"

namespace tps::build {
namespace {

constexpr float kFence = 30.f;
constexpr float kTrenchDepth = 1.3f;

/// One side of the fence from `from` to `to` (along x or z), with a 6 m gate centred at `gate` along it.
void FenceSide(LayoutKit& kit, GameObject* fence, glm::vec3 from, glm::vec3 to, float gate) {
  const glm::vec3 along = glm::normalize(to - from);
  const float length = glm::distance(from, to);
  const float cuts[] = {0.f, gate - 3.f, gate + 3.f, length};
  const Paint metal{"Metal", {0.75f, 0.78f, 0.8f, 1.f}};
  for (int part = 0; part < 2; ++part) {
    const float a = cuts[part * 2], b = cuts[part * 2 + 1];
    const glm::vec3 mid = from + along * ((a + b) / 2.f);
    const glm::vec3 size =
        std::abs(along.x) > 0.5f ? glm::vec3(b - a, 2.4f, 0.2f) : glm::vec3(0.2f, 2.4f, b - a);
    Blocker(kit.world, fence, "Fence", mid + glm::vec3(0.f, 1.2f, 0.f), size);
    Decor(kit.world, fence, "Rail", MeshShape::Box, mid + glm::vec3(0.f, 2.3f, 0.f),
          glm::vec3(size.x, 0.08f, size.z), metal, false);
    Decor(kit.world, fence, "Wire", MeshShape::Box, mid + glm::vec3(0.f, 1.2f, 0.f),
          glm::vec3(size.x, 0.06f, size.z), metal, false);
    Decor(kit.world, fence, "Wire", MeshShape::Box, mid + glm::vec3(0.f, 0.3f, 0.f),
          glm::vec3(size.x, 0.06f, size.z), metal, false);
    for (float t = a; t <= b + 0.01f; t += 6.f)
      Decor(kit.world, fence, "Post", MeshShape::Box, from + along * t + glm::vec3(0.f, 1.3f, 0.f),
            {0.15f, 2.6f, 0.15f}, {"Metal_Dark", {}});
  }
}

void Bunker(LayoutKit& kit, glm::vec3 at, int side) {
  GameObject* bunker = RaisedDeck(kit.world, kit.Site("Bunker", at), "Roof", {}, {7.f, 5.f}, 2.2f, side, 3.f,
                                  kit.look.building, kit.look.ground);
  Decor(kit.world, bunker, "Slit", MeshShape::Box, {0.f, 1.5f, -2.55f}, {4.f, 0.35f, 0.1f},
        {"Cloth_Black", {}});
  Decor(kit.world, bunker, "Snow", MeshShape::Box, {0.f, 2.25f, 0.f}, {7.2f, 0.1f, 5.2f}, kit.look.roof,
        false);
  // Sandbags along the roof's edge away from the ramp.
  const glm::vec3 away[] = {{0.f, 2.6f, 2.2f}, {-3.2f, 2.6f, 0.f}, {0.f, 2.6f, -2.2f}, {3.2f, 2.6f, 0.f}};
  SolidBox(kit.world, bunker, "Sandbags", away[side],
           side % 2 ? glm::vec3(0.6f, 0.8f, 4.f) : glm::vec3(5.f, 0.8f, 0.6f), {"Cloth_Khaki", {}});
}

/// A trench of `length` along x (or z when `alongZ`), centred at `at`, 3 m wide, ramps at both ends.
void Trench(LayoutKit& kit, glm::vec3 at, float length, bool alongZ) {
  const glm::vec2 size = alongZ ? glm::vec2(3.f, length) : glm::vec2(length, 3.f);
  kit.Cut({{at.x, at.z}, size});
  GameObject* trench = kit.Site("Trench", at, alongZ ? 0.f : 90.f);
  // Built along local z; the floor runs between the two ramps.
  const float ramp = 2.f * kTrenchDepth;
  SolidDeck(kit.world, trench, "Floor", {0.f, -kTrenchDepth - 0.25f, 0.f}, {3.f, 0.5f, length - 2.f * ramp},
            {"Ground", {0.45f, 0.4f, 0.35f, 1.f}});
  SolidRamp(kit.world, trench, "RampNorth", {0.f, -kTrenchDepth / 2.f, length / 2.f - ramp / 2.f},
            {3.f, kTrenchDepth, ramp}, kit.look.ground, 0.f);
  SolidRamp(kit.world, trench, "RampSouth", {0.f, -kTrenchDepth / 2.f, -length / 2.f + ramp / 2.f},
            {3.f, kTrenchDepth, ramp}, kit.look.ground, 180.f);
  for (float side : {-1.55f, 1.55f})
    Decor(kit.world, trench, "Revetment", MeshShape::Box, {side, -kTrenchDepth / 2.f, 0.f},
          {0.1f, kTrenchDepth, length}, {"Wood", {0.7f, 0.6f, 0.5f, 1.f}}, false);
}

void Pine(LayoutKit& kit, glm::vec3 at, float height) {
  GameObject* tree = kit.Site("Pine", at);
  SolidCylinder(kit.world, tree, "Trunk", {0.f, height / 2.f, 0.f}, {0.6f, height, 0.6f}, {"Wood", {}});
  const Paint needles{"Cloth_Green", {0.55f, 0.75f, 0.6f, 1.f}};
  Decor(kit.world, tree, "Crown", MeshShape::Cylinder, {0.f, height * 0.5f, 0.f}, {3.2f, height * 0.5f, 3.2f},
        needles);
  Decor(kit.world, tree, "Top", MeshShape::Cylinder, {0.f, height * 0.85f, 0.f}, {1.8f, height * 0.35f, 1.8f},
        needles);
}

}  // namespace

void BuildSnowBaseLayout(LayoutKit& kit) {
  // The players come at the wire from the west and the east; the enemies hold the four quarters of
  // the base.
  kit.Start(0, 3);
  kit.Start(5, 2);
  const float quarter = 16.f;
  for (int i = 0; i < 4; ++i)
    kit.SpawnAreaAt({(i % 2 ? quarter : -quarter), 0.f, (i / 2 ? -quarter : quarter)}, i);

  GameObject* fence = kit.Site("Fence", {});
  const float gateSouth = kit.random.Range(8.f, 16.f);
  const float gateNorth = kit.random.Range(44.f, 52.f);
  const float gateWest = kit.random.Range(19.f, 25.f);
  const float gateEast = kit.random.Range(35.f, 41.f);
  FenceSide(kit, fence, {-kFence, 0.f, -kFence}, {kFence, 0.f, -kFence}, gateSouth);
  FenceSide(kit, fence, {-kFence, 0.f, kFence}, {kFence, 0.f, kFence}, gateNorth);
  FenceSide(kit, fence, {-kFence, 0.f, -kFence}, {-kFence, 0.f, kFence}, gateWest);
  FenceSide(kit, fence, {kFence, 0.f, -kFence}, {kFence, 0.f, kFence}, gateEast);

  // The watchtower in the middle: a platform 4.5 m up, climbed by a long stair from the south.
  GameObject* tower = RaisedDeck(kit.world, kit.Site("Watchtower", {}), "Platform", {}, {4.f, 4.f}, 4.5f, 0,
                                 2.f, {"Wood", {}}, {"Wood", {0.8f, 0.7f, 0.6f, 1.f}});
  kit.Reserve({}, 4.f);
  kit.Reserve({0.f, 0.f, -7.f}, 3.f);
  for (int leg = 0; leg < 4; ++leg)
    Decor(kit.world, tower, "Leg", MeshShape::Box, {(leg % 2 ? 1.8f : -1.8f), 2.2f, (leg / 2 ? 1.8f : -1.8f)},
          {0.3f, 4.4f, 0.3f}, {"Wood", {}});
  SolidBox(kit.world, tower, "Rail", {0.f, 5.f, 1.9f}, {4.f, 1.f, 0.2f}, {"Wood", {}});
  Decor(kit.world, tower, "Roof", MeshShape::Box, {0.f, 7.2f, 0.f}, {4.6f, 0.3f, 4.6f}, kit.look.roof);
  // Corner posts carry the roof (without them it floated over the platform).
  for (int post = 0; post < 4; ++post)
    Decor(kit.world, tower, "Post", MeshShape::Box,
          {(post % 2 ? 1.9f : -1.9f), 5.8f, (post / 2 ? 1.9f : -1.9f)}, {0.2f, 2.6f, 0.2f}, {"Wood", {}});
  SolidBox(kit.world, tower, "Searchlight", {1.2f, 5.f, 1.2f}, {0.8f, 1.f, 0.8f}, kit.look.accent);

  // Bunkers between the quarters, their ramps clear of the trenches.
  const glm::vec3 bunkers[] = {{0.f, 0.f, 18.f}, {0.f, 0.f, -22.f}, {-20.f, 0.f, 0.f}, {20.f, 0.f, 0.f}};
  const int rampSides[] = {2, 1, 0, 2};
  for (int i = 0; i < 4; ++i) {
    const glm::vec3 jitter{kit.random.Range(-1.5f, 1.5f), 0.f, 0.f};
    Bunker(kit, bunkers[i] + jitter, rampSides[i]);
    kit.Reserve(bunkers[i] + jitter, 6.f);
  }
  // Two trenches facing the gates the players come through.
  Trench(kit, {-14.f, 0.f, 6.f}, 20.f, false);
  Trench(kit, {14.f, 0.f, -6.f}, 20.f, false);
  // Fuel tanks and crates inside the wire.
  SolidCylinder(kit.world, kit.Site("FuelTank", {-9.f, 0.f, -26.f}), "Tank", {0.f, 1.5f, 0.f},
                {4.f, 3.f, 4.f}, kit.look.accent);
  SolidCylinder(kit.world, kit.Site("FuelTank", {25.f, 0.f, 25.f}), "Tank", {0.f, 1.5f, 0.f}, {4.f, 3.f, 4.f},
                kit.look.accent);
  kit.Reserve({-9.f, 0.f, -26.f}, 3.f);
  kit.Reserve({25.f, 0.f, 25.f}, 3.f);
  for (int i = 0; i < 8; ++i) {
    const float x = kit.random.Range(-27.f, 27.f);
    const float z = kit.random.Range(-27.f, 27.f);
    if (!kit.Clear({x, 0.f, z}, 2.f)) continue;
    kit.Reserve({x, 0.f, z}, 2.f);
    SolidBox(kit.world, kit.Site("Crates", {x, 0.f, z}), "Crate", {0.f, 0.6f, 0.f}, {2.4f, 1.2f, 1.2f},
             {"Crate", {}}, kit.random.Range(0.f, 90.f));
  }

  // Outside: the icy pond on the west, pines and drifts round the ring.
  kit.Hazard({{-40.f, 30.f}, {9.f, 14.f}}, true);
  kit.Hazard({{40.f, -30.f}, {9.f, 14.f}}, true);
  for (int i = 0; i < 14; ++i) {
    const int edge = kit.random.Below(4);
    const float along = kit.random.Range(-44.f, 44.f);
    const float out = kit.random.Range(33.f, 45.f);
    const glm::vec3 at = edge == 0   ? glm::vec3(along, 0.f, out)
                         : edge == 1 ? glm::vec3(out, 0.f, along)
                         : edge == 2 ? glm::vec3(along, 0.f, -out)
                                     : glm::vec3(-out, 0.f, along);
    if (kit.Clear(at, 2.f)) Pine(kit, at, kit.random.Range(6.f, 9.f));
  }
  for (int i = 0; i < 5; ++i) {
    const float x = kit.random.Range(-44.f, 44.f);
    const float z = kit.random.Range(-44.f, 44.f);
    if (kit.Clear({x, 0.f, z}, 3.f) && (std::abs(x) > 33.f || std::abs(z) > 33.f))
      SolidBox(kit.world, kit.Site("Drift", {x, 0.f, z}), "Snowbank", {0.f, 0.5f, 0.f}, {4.f, 1.f, 1.6f},
               kit.look.ground, kit.random.Range(0.f, 180.f));
  }
}

}  // namespace tps::build
