/*
 * Turns the six text rows of a look into scene objects and into the list of places the levels use.
 * One pass over the rows builds the props of each cell and gathers start centres, spawn centres
 * and ground holes on the way. The ground slab comes after that pass because it must be cut around
 * the full list of holes. A malformed map ends the program before the ground, boundary and markers
 * exist. Decks, cover and open ground are placed by offsets from a marker at the cell centre,
 * while hazards use map coordinates directly.
 */
#include "EnvLayout.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "EnvProps.h"
#include "SceneBuilder.h"

namespace tps::build {
namespace {

// The added half cell puts the point in the middle of its 16 m square: column 0, row 0 gives (-40,
// 0, 40) and column 5, row 5 gives (40, 0, -40).
glm::vec3 CellCentre(int column, int row) {
  // Rows run from the north edge (+z) southwards.
  return {-kMapHalf + kCellSize * (static_cast<float>(column) + 0.5f), 0.f,
          kMapHalf - kCellSize * (static_cast<float>(row) + 0.5f)};
}

// With variant = column * 7 + row * 3, the remainder by 3 depends on the column alone: columns 0
// and 3 get 10 x 10 m, 1 and 4 get 12 x 8, 2 and 5 get 8 x 12. The longest side still leaves 2 m
// of ground at either end of the cell.
GroundRect HoleOf(glm::vec3 centre, int variant) {
  glm::vec2 size = variant % 3 == 0   ? glm::vec2(10.f, 10.f)
                   : variant % 3 == 1 ? glm::vec2(12.f, 8.f)
                                      : glm::vec2(8.f, 12.f);
  return {{centre.x, centre.z}, size};
}

void BuildHazard(World& world, GameObject* parent, const EnvLook& look, const GroundRect& hole, int index) {
  float depth = look.waterHazard ? 0.6f : 3.5f;
  DeadZone(world, parent, (look.waterHazard ? "Water" : "Pit") + std::to_string(index), hole, depth,
           look.hazard);
  // Posts at the corners warn of the edge.
  for (int corner = 0; corner < 4; ++corner) {
    // The low bit of corner picks the x side and the high bit the z side. A post of radius 0.15
    // set 0.4 m out stands on the ground, 0.25 m clear of the hole.
    float x = hole.centre.x + (corner % 2 ? 1.f : -1.f) * (hole.size.x / 2.f + 0.4f);
    // The rectangle has only two components, so its y holds a world z.
    float z = hole.centre.y + (corner / 2 ? 1.f : -1.f) * (hole.size.y / 2.f + 0.4f);
    SolidCylinder(world, parent, "EdgePost", {x, 0.5f, z}, {0.3f, 1.f, 0.3f}, look.accent);
  }
}

// The ramp is 5 m long and turned to climb towards +x, from x -7 to x -2, where the platform
// begins. Both are 2 m high, so moving or resizing one without the other leaves a gap or a step.
void BuildDeck(World& world, GameObject* parent, const EnvLook& look, glm::vec3 c) {
  GameObject* deck = Marker(world, parent, "Deck", c);
  SolidBox(world, deck, "Platform", {2.f, 1.f, 0.f}, {8.f, 2.f, 8.f}, look.wall);
  SolidRamp(world, deck, "Ramp", {-4.5f, 1.f, 0.f}, {3.f, 2.f, 5.f}, look.wall, 90.f);
  // The base is at 2.55 - 0.55 = 2, the platform's top; the crate's 2.6 - 0.6 gives the same.
  SolidBox(world, deck, "Parapet", {5.5f, 2.55f, 0.f}, {0.4f, 1.1f, 6.f}, look.cover);
  SolidBox(world, deck, "Crate", {2.f, 2.6f, 3.f}, {1.2f, 1.2f, 1.2f}, look.cover, 15.f);
}

void BuildCover(World& world, GameObject* parent, const EnvLook& look, glm::vec3 c, int variant) {
  GameObject* cover = Marker(world, parent, "Cover", c);
  BuildVehicle(world, cover, look, {-3.f, 0.f, 2.f}, variant % 2 ? 90.f : 20.f, variant);
  Paint crate = look.theme == EnvTheme::Port ? Paint{"Crate", {}} : look.cover;
  SolidBox(world, cover, "Crate", {3.f, 0.6f, -3.f}, {1.2f, 1.2f, 1.2f}, crate);
  SolidBox(world, cover, "Crate", {4.3f, 0.6f, -2.4f}, {1.2f, 1.2f, 1.2f}, crate, 30.f);
  SolidBox(world, cover, "Crate", {3.5f, 1.8f, -2.8f}, {1.1f, 1.1f, 1.1f}, crate, 10.f);
  SolidBox(world, cover, "LowWall", {0.f, 0.6f, -6.f}, {5.f, 1.2f, 0.5f}, look.wall);
}

void BuildSpawnArea(World& world, GameObject* parent, const EnvLook& look, glm::vec3 c, int variant) {
  GameObject* area = Marker(world, parent, "AreaCover", c);
  // Cover stays outside kAreaClearRadius: the spawn points ring the centre.
  for (int corner = 0; corner < 4; ++corner) {
    float x = (corner % 2 ? 1.f : -1.f) * 6.2f;
    float z = (corner / 2 ? 1.f : -1.f) * 6.2f;
    // Neighbours along x are turned 45 and 135 degrees, and an odd variant swaps the two. The
    // centres lie about 8.8 m out, so even a turned barricade keeps outside the clear radius.
    SolidBox(world, area, "Barricade", {x, 0.55f, z}, {1.8f, 1.1f, 0.8f}, look.cover,
             static_cast<float>(45 + 90 * ((corner + variant) % 2)));
  }
}

void BuildStartArea(World& world, GameObject* parent, const EnvLook& look, glm::vec3 c) {
  GameObject* start = Marker(world, parent, "StartCover", c);
  SolidBox(world, start, "LowWall", {-4.f, 0.6f, 4.5f}, {3.f, 1.2f, 0.5f}, look.wall);
  SolidBox(world, start, "LowWall", {4.f, 0.6f, -4.5f}, {3.f, 1.2f, 0.5f}, look.wall);
  if (look.streetLights) BuildLamp(world, start, look, {5.5f, 0.f, 5.5f});
}

void BuildOpen(World& world, GameObject* parent, const EnvLook& look, glm::vec3 c, int variant) {
  GameObject* open = Marker(world, parent, "Open", c);
  // The comparison counts as 0 or 1, so variant 1 leaves the barrier along x and variant 3 turns
  // it by 90 degrees.
  if (variant % 2)
    SolidBox(world, open, "Barrier", {0.f, 0.5f, 0.f}, {3.f, 1.f, 0.6f}, look.accent,
             90.f * (variant % 4 == 3));
  else
    SolidBox(world, open, "Crate", {2.f, 0.6f, -2.f}, {1.2f, 1.2f, 1.2f}, look.cover, 20.f);
}

[[noreturn]] void BadMap(const EnvLook& look, const std::string& what) {
  std::fprintf(stderr, "scene builder: the map of \"%s\" %s\n", look.title.c_str(), what.c_str());
  std::exit(1);
}

}  // namespace

EnvSites BuildEnvLayout(World& world, GameObject* root, const EnvLook& look) {
  EnvSites sites;
  std::vector<GroundRect> holes;
  GameObject* cells = Object(world, "Cells", root);
  GameObject* hazards = Object(world, "Hazards", root);
  for (int row = 0; row < kMapCells; ++row) {
    std::string line = look.map[static_cast<size_t>(row)];
    // Checked before the column loop, which indexes the line up to kMapCells - 1.
    if (static_cast<int>(line.size()) != kMapCells) BadMap(look, "has a row that is not six cells: " + line);
    for (int column = 0; column < kMapCells; ++column) {
      glm::vec3 c = CellCentre(column, row);
      // Odd when column + row is odd, so choices made on parity alternate between adjoining cells.
      int variant = column * 7 + row * 3;
      switch (line[static_cast<size_t>(column)]) {
        case 'P':
          sites.starts.push_back(c);
          BuildStartArea(world, cells, look, c);
          break;
        case 'S':
          sites.areas.push_back(c);
          BuildSpawnArea(world, cells, look, c, variant);
          break;
        case 'B':
          BuildBuilding(world, cells, look, c, variant);
          break;
        case 'R':
          BuildDeck(world, cells, look, c);
          break;
        case 'H': {
          // A run of hazard cells in a row is one stretch of water or one trench.
          if (column > 0 && line[static_cast<size_t>(column) - 1] == 'H') break;
          int run = 1;
          while (column + run < kMapCells && line[static_cast<size_t>(column + run)] == 'H') ++run;
          GroundRect hole = HoleOf(c, variant);
          if (run > 1) {
            // The centre is midway between the first and last cell of the run, and 3 m of ground
            // stays at each end. Six cells give x (-40 + 40) / 2 = 0 and a length of 6 * 16 - 6 =
            // 90 m.
            hole.centre.x = (c.x + CellCentre(column + run - 1, row).x) / 2.f;
            hole.size = {kCellSize * static_cast<float>(run) - 6.f, 10.f};
          }
          // Stored before the call below, so the size serves as a number starting at 1.
          holes.push_back(hole);
          BuildHazard(world, hazards, look, hole, static_cast<int>(holes.size()));
          break;
        }
        case 'C':
          BuildCover(world, cells, look, c, variant);
          break;
        case 'T':
          BuildLandmark(world, cells, look, c, variant);
          break;
        case '.':
          BuildOpen(world, cells, look, c, variant);
          break;
        default:
          BadMap(look, std::string("has an unknown cell '") + line[static_cast<size_t>(column)] + "'");
      }
    }
  }
  // The level code takes remainders by the number of starts and of areas, so neither may be zero.
  if (sites.starts.empty() || sites.areas.size() < 3) BadMap(look, "needs a start and three spawn areas");

  GroundWithHoles(world, Object(world, "Ground", root), kMapHalf, holes, look.ground);
  GameObject* boundary = Object(world, "Boundary", root);
  // The walls stand outside the map with their inner faces at 48 m. The extra 2 m covers the 1 m
  // thickness of the adjoining wall at both ends, which closes the corners.
  const float wallLength = 2.f * kMapHalf + 2.f;
  SolidBox(world, boundary, "North", {0.f, 2.5f, kMapHalf + 0.5f}, {wallLength, 5.f, 1.f}, look.wall);
  SolidBox(world, boundary, "South", {0.f, 2.5f, -kMapHalf - 0.5f}, {wallLength, 5.f, 1.f}, look.wall);
  SolidBox(world, boundary, "East", {kMapHalf + 0.5f, 2.5f, 0.f}, {1.f, 5.f, wallLength}, look.wall);
  SolidBox(world, boundary, "West", {-kMapHalf - 0.5f, 2.5f, 0.f}, {1.f, 5.f, wallLength}, look.wall);

  GameObject* starts = Object(world, "PlayerStarts", root);
  for (size_t i = 0; i < sites.starts.size(); ++i)
    Marker(world, starts, "Start" + std::to_string(i + 1), sites.starts[i]);
  GameObject* areas = Object(world, "SpawnAreas", root);
  for (size_t i = 0; i < sites.areas.size(); ++i)
    Marker(world, areas, "Area" + std::to_string(i + 1), sites.areas[i]);
  return sites;
}

}  // namespace tps::build
