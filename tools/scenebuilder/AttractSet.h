#pragma once
#include "platform/core/World.h"

namespace tps {
class Camera;
}

namespace tps::build {

/// The streets' sky, fog and far plane on a camera that looks over the attract set.
void LookOverTheStreet(Camera& camera);

/// What the menu's attract fight stands in: the streets' sun, sky and fog, a street round the yard,
/// a ring of buildings, crates and barrels by the enemies and lamp posts. Nothing here collides or
/// takes part in the walker's navigation.
void BuildAttractSet(World& world, GameObject* root, GameObject* eye);

}  // namespace tps::build
