/*
 * Lays the parts common to the maps and keeps a record of them for later questions. Starts, spawn
 * areas, holes and reserved circles go into lists as they are placed, and Clear tests a new piece
 * against those lists alone, so it knows nothing of a piece that was placed but not recorded.
 * Starts, areas and hazards therefore come before the scattered pieces. Finish comes last: it cuts
 * the ground from the recorded holes and makes markers from the recorded sites, so later additions
 * would miss both.
 */
#include "LayoutKit.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "EnvProps.h"
#include "SceneBuilder.h"
#include "platform/navigation/NavMeshSource.h"
#include "platform/physics/BoxCollider.h"

namespace tps::build {

// The world and the look are held by reference, so both must outlive the kit. The dice start from
// the look's seed, so the same calls in the same order draw the same map.
LayoutKit::LayoutKit(World& world, GameObject* root, const EnvLook& look)
    : world(world), look(look), random(look.layoutSeed), root_(root) {
  cells_ = Object(world, "Cells", root);
  hazards_ = Object(world, "Hazards", root);
}

// The half added to each index gives the middle of the cell, not its corner. With 16 m cells and a
// map half of 48 m, cell (1, 5) is at x -48 + 16 * 1.5 = -24 and z 48 - 16 * 5.5 = -40.
glm::vec3 LayoutKit::Cell(int column, int row) {
  return {-kMapHalf + kCellSize * (static_cast<float>(column) + 0.5f), 0.f,
          kMapHalf - kCellSize * (static_cast<float>(row) + 0.5f)};
}

GameObject* LayoutKit::Site(const std::string& name, glm::vec3 centre, float yaw) {
  return Marker(world, cells_, name, centre, yaw);
}

void LayoutKit::Start(int column, int row, float yaw) {
  const glm::vec3 c = Cell(column, row);
  sites_.starts.push_back(c);
  // Kept at the same index as the start itself; NaN stays in the list as the sign that no yaw was
  // given.
  sites_.startYaws.push_back(yaw);
  GameObject* start = Site("StartCover", c);
  SolidBox(world, start, "LowWall", {-4.f, 0.6f, 4.5f}, {3.f, 1.2f, 0.5f}, look.wall);
  SolidBox(world, start, "LowWall", {4.f, 0.6f, -4.5f}, {3.f, 1.2f, 0.5f}, look.wall);
  if (look.streetLights) BuildLamp(world, start, look, {5.5f, 0.f, 5.5f});
}

void LayoutKit::SpawnAreaAt(glm::vec3 c, int variant) {
  sites_.areas.push_back(c);
  GameObject* area = Site("AreaCover", c);
  // Cover stays outside kAreaClearRadius: the spawn points ring the centre.
  for (int corner = 0; corner < 4; ++corner) {
    // The low bit of the corner picks the x side and the high bit the z side, which puts each
    // barricade about 8.8 m from the centre.
    const float x = (corner % 2 ? 1.f : -1.f) * 6.2f;
    const float z = (corner / 2 ? 1.f : -1.f) * 6.2f;
    // Neighbouring corners alternate between 45 and 135 degrees, and an odd variant swaps them:
    // with variant 3, corner 0 gets 135 and corner 1 gets 45.
    SolidBox(world, area, "Barricade", {x, 0.55f, z}, {1.8f, 1.1f, 0.8f}, look.cover,
             static_cast<float>(45 + 90 * ((corner + variant) % 2)));
  }
}

void LayoutKit::Hazard(const GroundRect& hole, bool water, bool edgePosts) {
  holes_.push_back(hole);
  const float depth = water ? 0.6f : 3.5f;
  // One counter numbers both kinds, so a pit made after Water1 and Water2 is Pit3.
  GameObject* zone = DeadZone(world, hazards_, (water ? "Water" : "Pit") + std::to_string(++hazardCount_),
                              hole, depth, look.hazard);
  if (!edgePosts) return;
  // Posts at the corners warn of the edge.
  for (int corner = 0; corner < 4; ++corner) {
    // The posts stand 0.4 m outside the hole, on ground that Finish leaves in place.
    const float x = (corner % 2 ? 1.f : -1.f) * (hole.size.x / 2.f + 0.4f);
    const float z = (corner / 2 ? 1.f : -1.f) * (hole.size.y / 2.f + 0.4f);
    Decor(world, zone, "EdgePost", MeshShape::Cylinder, {x, 0.5f, z}, {0.3f, 1.f, 0.3f}, look.accent);
  }
}

bool LayoutKit::Clear(glm::vec3 at, float radius) const {
  for (const glm::vec3& start : sites_.starts)
    if (glm::distance(start, glm::vec3(at.x, 0.f, at.z)) < kStartClearRadius + radius) return false;
  for (const glm::vec3& area : sites_.areas)
    if (glm::distance(area, glm::vec3(at.x, 0.f, at.z)) < kAreaClearRadius + 2.5f + radius) return false;
  // The hole is widened by the radius on each side; its centre.y and size.y run along z. A hole 8
  // m deep in z, centred at z -4, turns away a piece of radius 1.5 from z -9.5 to 1.5.
  for (const GroundRect& hole : holes_)
    if (std::abs(at.x - hole.centre.x) < hole.size.x / 2.f + radius &&
        std::abs(at.z - hole.centre.y) < hole.size.y / 2.f + radius)
      return false;
  for (const auto& [centre, keep] : reserved_)
    if (glm::distance(glm::vec3(centre.x, 0.f, centre.z), glm::vec3(at.x, 0.f, at.z)) < keep + radius)
      return false;
  const float edge = kMapHalf - 1.f - radius;
  return std::abs(at.x) < edge && std::abs(at.z) < edge;
}

EnvSites LayoutKit::Finish() {
  GroundWithHoles(world, Object(world, "Ground", root_), kMapHalf, holes_, look.ground);
  GameObject* boundary = Object(world, "Boundary", root_);
  // The extra 2 m carries each wall 1 m past the map at both ends, so the walls meet at the
  // corners. Their inner faces lie exactly on the map's edge.
  const float wallLength = 2.f * kMapHalf + 2.f;
  SolidBox(world, boundary, "North", {0.f, 2.5f, kMapHalf + 0.5f}, {wallLength, 5.f, 1.f}, look.wall);
  SolidBox(world, boundary, "South", {0.f, 2.5f, -kMapHalf - 0.5f}, {wallLength, 5.f, 1.f}, look.wall);
  SolidBox(world, boundary, "East", {kMapHalf + 0.5f, 2.5f, 0.f}, {1.f, 5.f, wallLength}, look.wall);
  SolidBox(world, boundary, "West", {-kMapHalf - 0.5f, 2.5f, 0.f}, {1.f, 5.f, wallLength}, look.wall);

  GameObject* starts = Object(world, "PlayerStarts", root_);
  for (size_t i = 0; i < sites_.starts.size(); ++i)
    Marker(world, starts, "Start" + std::to_string(i + 1), sites_.starts[i]);
  GameObject* areas = Object(world, "SpawnAreas", root_);
  for (size_t i = 0; i < sites_.areas.size(); ++i)
    Marker(world, areas, "Area" + std::to_string(i + 1), sites_.areas[i]);
  return sites_;
}

GameObject* SolidDeck(World& world, GameObject* parent, const std::string& name, glm::vec3 centre,
                      glm::vec3 size, const Paint& paint) {
  // SolidBox has to attach the NavMeshSource, since the next line sets its flag directly.
  GameObject* deck = SolidBox(world, parent, name, centre, size, paint);
  deck->GetComponent<NavMeshSource>()->walkable = true;
  return deck;
}

GameObject* Blocker(World& world, GameObject* parent, const std::string& name, glm::vec3 centre,
                    glm::vec3 size, float yaw) {
  GameObject* body = Marker(world, parent, name, centre, yaw);
  body->AddComponent<BoxCollider>()->size = size;
  // Takes the collider's size, so that navigation avoids the same box that stops a body.
  auto* source = body->AddComponent<NavMeshSource>();
  source->size = size;
  source->walkable = false;
  return body;
}

GameObject* RaisedDeck(World& world, GameObject* parent, const std::string& name, glm::vec3 centre,
                       glm::vec2 size, float height, int side, float rampWidth, const Paint& deck,
                       const Paint& ramp) {
  GameObject* group = Marker(world, parent, name, centre);
  // Low decks are solid blocks; high ones a slab that can be walked under.
  const float thickness = height <= 3.f ? height : 0.4f;
  // The centre is lowered by half the thickness to keep the top at `height`: at 3.2 m the slab is
  // 0.4 thick and centred at 3.0.
  SolidDeck(world, group, "Deck", {0.f, height - thickness / 2.f, 0.f}, {size.x, thickness, size.y}, deck);
  const float length = 2.f * height;
  // The ramp's own +z rises towards the deck.
  const float yaws[] = {0.f, -90.f, 180.f, 90.f};
  const glm::vec3 out[] = {{0.f, 0.f, -1.f}, {1.f, 0.f, 0.f}, {0.f, 0.f, 1.f}, {-1.f, 0.f, 0.f}};
  // Wraps any side into 0..3, negative ones too: -1 becomes 3. It indexes both tables, so their
  // entries must stay in the same order.
  const int s = ((side % 4) + 4) % 4;
  const float half = s % 2 ? size.x / 2.f : size.y / 2.f;
  // The ramp's inner end meets the deck's edge. For a 6 m deck at 3.2 m with side 1, the ramp is
  // 6.4 long and centred 3 + 3.2 = 6.2 m east and 1.6 m up.
  const glm::vec3 at = out[s] * (half + length / 2.f) + glm::vec3(0.f, height / 2.f, 0.f);
  SolidRamp(world, group, "Ramp", at, {rampWidth, height, length}, ramp, yaws[s]);
  return group;
}

}  // namespace tps::build
