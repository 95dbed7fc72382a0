#pragma once
// What each of the seven environments looks like and how its ground is laid out.
#include <array>
#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "EnvGeometry.h"

namespace tps {
class GameObject;
class World;
}  // namespace tps

namespace tps::build {

/// The theme of an environment's landmark props.
enum class EnvTheme { Streets, Port, Desert, Snow, Jungle, Refinery, Night };

/// One environment's materials, light, sky and fog, and the seed its theme's map grammar draws from.
struct EnvLook {
  std::string title;
  EnvTheme theme = EnvTheme::Streets;
  Paint ground, building, roof, cover, wall, accent, hazard;
  std::array<Color, 3> vehicles;
  bool waterHazard = true;  // water at the surface, else a deep pit
  glm::vec3 sunAngles{50.f, 35.f, 0.f};
  Color sunColor{1.f, 0.96f, 0.88f, 1.f};
  float sunIntensity = 1.f;
  Color ambientSky{0.42f, 0.46f, 0.55f, 1.f};
  Color ambientGround{0.26f, 0.24f, 0.2f, 1.f};
  Color skyTop{0.32f, 0.52f, 0.86f, 1.f};
  Color skyHorizon{0.78f, 0.86f, 0.93f, 1.f};
  float fogDensity = 0.008f;
  float cloudCover = 0.35f;
  bool streetLights = false;  // point lights on the lamp posts
  uint64_t layoutSeed = 1;
};

constexpr int kEnvironments = 7;
constexpr int kMapCells = 6;
constexpr float kCellSize = 16.f;
constexpr float kMapHalf = kMapCells * kCellSize / 2.f;

/// The look of environment `index` (0-based).
const EnvLook& LookOf(int index);

/// The scene's sun, in `look`'s colours and ambient light, turned to `angles` (degrees).
GameObject* AddSun(World& world, const EnvLook& look, glm::vec3 angles, float shadowDistance,
                   GameObject* parent = nullptr);

}  // namespace tps::build
