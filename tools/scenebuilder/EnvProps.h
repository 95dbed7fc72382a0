#pragma once
// The furniture of the environment maps: buildings, vehicles, lamps and each theme's landmarks, built
// from solid pieces (drawn, collided with, blocking navigation) and decor (drawn only).
#include <glm/vec3.hpp>

#include "EnvLooks.h"

namespace tps::build {

/// A building of the theme on a cell, its footprint within 10 x 12 m around `centre`.
void BuildBuilding(World& world, GameObject* parent, const EnvLook& look, glm::vec3 centre, int variant);
/// A vehicle of boxes and wheels, one collider around it, turned by `yaw`.
void BuildVehicle(World& world, GameObject* parent, const EnvLook& look, glm::vec3 centre, float yaw,
                  int variant);
/// A lamp post; with the look's street lights it carries a point light.
void BuildLamp(World& world, GameObject* parent, const EnvLook& look, glm::vec3 base);
/// The theme's landmark props on a cell (trees, cranes and containers, tanks, neon signs...).
void BuildLandmark(World& world, GameObject* parent, const EnvLook& look, glm::vec3 centre, int variant);

}  // namespace tps::build
