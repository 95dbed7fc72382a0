#pragma once
#include "platform/core/World.h"

namespace tps::build {

/// The solo environment scenes "Env1" .. "Env7" (the names the selection holder's `envSceneName`
/// holds): a map of the environment's look, its navigation mesh, the player, the mission controller and
/// the 42 levels of the level table. Layout and looks: docs/environments.md.
void BuildEnvironmentScene(World& world, int envIndex);

void BuildEnv1(World& world);
void BuildEnv2(World& world);
void BuildEnv3(World& world);
void BuildEnv4(World& world);
void BuildEnv5(World& world);
void BuildEnv6(World& world);
void BuildEnv7(World& world);

}  // namespace tps::build
