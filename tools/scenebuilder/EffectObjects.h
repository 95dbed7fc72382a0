#pragma once
#include <string>

#include "platform/core/Color.h"
#include "platform/core/World.h"

namespace tps::build {

/// The mission's impact effects under `parent`: sparks, dust and a hit flash, one emitter each, which
/// `ImpactEffects` moves to every point a shot strikes.
void AddImpactEffects(World& world, GameObject* parent);

/// Dust at the feet of `character` while it runs, in the colour of `ground` (a material's colour times a
/// tint), a little lighter.
void AddFootDust(World& world, GameObject* character, const std::string& groundMaterial, const Color& tint);

/// Fire and a cloud of smoke that burst out when an explosion's object comes alive, sized for a blast of
/// `radius` metres.
void AddBlastParticles(World& world, GameObject* blast, float radius);

}  // namespace tps::build
