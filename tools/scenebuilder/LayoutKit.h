#pragma once
// What every map generator shares: the 6 x 6 grid of 16 m cells, the player starts and enemy spawn
// areas (their markers, their cover and the clearings kept round them), holes in the ground (hazards
// and trenches), the ground and the boundary, and the seeded dice. A theme's grammar places its own
// pieces around these.
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec3.hpp>

#include "EnvLayout.h"
#include "EnvLooks.h"
#include "LayoutRandom.h"

namespace tps::build {

class LayoutKit {
 public:
  LayoutKit(World& world, GameObject* root, const EnvLook& look);

  /// The centre of cell (column, row) at ground level; rows run from the north edge (+z) southwards.
  static glm::vec3 Cell(int column, int row);

  /// A named group of pieces under "Cells", at `centre`.
  GameObject* Site(const std::string& name, glm::vec3 centre, float yaw = 0.f);
  /// A player start on the cell, with two low walls beside it; nothing else is placed within
  /// kStartClearRadius of it. It faces `yaw` degrees, or without one the level's first spawn area.
  void Start(int column, int row, float yaw = std::numeric_limits<float>::quiet_NaN());
  /// An enemy spawn area on the cell, barricades at its corners; its centre stays clear.
  void SpawnArea(int column, int row) { SpawnAreaAt(Cell(column, row), column * 7 + row * 3); }
  /// The same centred at `centre`, its barricades turned by `variant`.
  void SpawnAreaAt(glm::vec3 centre, int variant);
  /// A hazard: a hole in the ground holding water or a fall, its trigger tagged "Dead".
  void Hazard(const GroundRect& hole, bool water, bool edgePosts = true);
  /// A hole in the ground with no hazard: the grammar puts a floor in it (a trench, a basin).
  void Cut(const GroundRect& hole) { holes_.push_back(hole); }
  /// Keeps scattered pieces `radius` away from `centre` (a bridge head, a hut, a road).
  void Reserve(glm::vec3 centre, float radius) { reserved_.push_back({centre, radius}); }
  /// True when a piece of `radius` at `at` keeps out of the starts' and spawn areas' clearings, off the
  /// holes and out of the reserved places.
  bool Clear(glm::vec3 at, float radius) const;

  /// The ground around the holes, the boundary walls and the "PlayerStarts" / "SpawnAreas" markers.
  EnvSites Finish();

  World& world;
  const EnvLook& look;
  LayoutRandom random;

 private:
  GameObject* root_;
  GameObject* cells_;
  GameObject* hazards_;
  std::vector<GroundRect> holes_;
  std::vector<std::pair<glm::vec3, float>> reserved_;
  EnvSites sites_;
  int hazardCount_ = 0;
};

constexpr float kStartClearRadius = 7.f;

/// A walkable platform of any height (a roof, a deck, a catwalk), collided with.
GameObject* SolidDeck(World& world, GameObject* parent, const std::string& name, glm::vec3 centre,
                      glm::vec3 size, const Paint& paint);
/// A collider and navigation obstacle with nothing drawn: one body round a stack of drawn parts.
GameObject* Blocker(World& world, GameObject* parent, const std::string& name, glm::vec3 centre,
                    glm::vec3 size, float yaw = 0.f);
/// A deck of `size` with its top at `height` and a ramp up to its `side` (0 south, 1 east, 2 north,
/// 3 west) of `rampWidth`, rising one metre in two. Up to 3 m the deck is a solid block, higher a slab.
GameObject* RaisedDeck(World& world, GameObject* parent, const std::string& name, glm::vec3 centre,
                       glm::vec2 size, float height, int side, float rampWidth, const Paint& deck,
                       const Paint& ramp);

}  // namespace tps::build
