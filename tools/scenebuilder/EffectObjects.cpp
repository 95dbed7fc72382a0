/*
 * Builds the particle emitters for bullet impacts, running feet and explosions. Each emitter
 * starts from a named preset through one shared helper, and the callers then override single
 * values. Impact and foot dust emitters do not play by themselves: they are handed to the
 * component that sets them off.
 */
#include "EffectObjects.h"

#include <utility>

#include <glm/gtc/quaternion.hpp>

#include "SceneBuilder.h"
#include "kit/FootDust.h"
#include "kit/ImpactEffects.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/ParticleEmitter.h"

namespace tps::build {
namespace {

ParticleEmitter* Emitter(World& world, GameObject* parent, const std::string& name,
                         const std::string& preset) {
  GameObject* holder = Object(world, name, parent);
  auto* emitter = holder->AddComponent<ParticleEmitter>();
  // The preset goes in first, so whatever a caller sets afterwards has the last word.
  emitter->ApplyPreset(preset);
  emitter->decorative = true;
  return emitter;
}

}  // namespace

void AddImpactEffects(World& world, GameObject* parent) {
  GameObject* root = Object(world, "ImpactEffects", parent);
  auto* effects = root->AddComponent<ImpactEffects>();
  // Sent off by ImpactEffects only, never on their own.
  for (const auto& [name, preset] : {std::pair{"Sparks", "sparks"}, {"Dust", "dust"}, {"Flash", "flash"}}) {
    ParticleEmitter* emitter = Emitter(world, root, name, preset);
    emitter->playOnEnable = false;
    emitter->maxParticles = 160;
    // The names are plain char pointers, so they are wrapped in std::string to compare text rather
    // than addresses. The slot is a reference, so assigning to it fills the field inside the
    // component.
    GameObjectRef& slot = std::string(name) == "Sparks" ? effects->sparks
                          : std::string(name) == "Dust" ? effects->dust
                                                        : effects->flash;
    slot = &emitter->gameObject();
  }
}

void AddFootDust(World& world, GameObject* character, const std::string& groundMaterial, const Color& tint) {
  ParticleEmitter* dust = Emitter(world, character, "FootDust", "dust");
  dust->playOnEnable = false;
  dust->transform().localPosition = {0.f, 0.05f, 0.f};
  // Turning by -90 degrees about x carries local +z to +y.
  dust->transform().localRotation = glm::quat(glm::radians(glm::vec3(-90.f, 0.f, 0.f)));  // up
  dust->burst = 3;
  dust->lifetime = 0.6f;
  dust->speed = 0.6f;
  dust->spread = 0.7f;
  dust->gravity = 0.4f;
  dust->startSize = 0.22f;
  dust->endSize = 0.55f;
  dust->maxParticles = 48;
  const Color base = MaterialLibrary::Get(groundMaterial).color;
  // Mixes 35% white into the tinted ground colour: a channel of 0.4 becomes 0.4 * 0.65 + 0.35 =
  // 0.61.
  const glm::vec3 c =
      glm::mix(glm::vec3(base.r * tint.r, base.g * tint.g, base.b * tint.b), glm::vec3(1.f), 0.35f);
  dust->color = {c.r, c.g, c.b, 0.45f};
  // Same colour with zero alpha, so the puff fades without changing hue.
  dust->endColor = {c.r, c.g, c.b, 0.f};
  character->AddComponent<FootDust>()->puffs = &dust->gameObject();
}

void AddBlastParticles(World& world, GameObject* blast, float radius) {
  ParticleEmitter* fire = Emitter(world, blast, "Fire", "explosion");
  // Speed and sizes scale with the blast: a radius of 5 gives speed 6 and sizes from 1.75 to 3.5.
  fire->spread = 1.f;
  fire->speed = radius * 1.2f;
  fire->startSize = radius * 0.35f;
  fire->endSize = radius * 0.7f;
  ParticleEmitter* smoke = Emitter(world, blast, "Smoke", "smoke");
  smoke->transform().localRotation = glm::quat(glm::radians(glm::vec3(-90.f, 0.f, 0.f)));  // up
  // With no steady rate, the smoke comes from the burst alone.
  smoke->rate = 0;
  smoke->burst = 14;
  smoke->spread = 0.6f;
  smoke->speed = radius * 0.5f;
  smoke->lifetime = 1.1f;
  smoke->startSize = radius * 0.4f;
  smoke->endSize = radius * 1.1f;
  smoke->color = {0.22f, 0.21f, 0.2f, 0.7f};
  smoke->endColor = {0.45f, 0.44f, 0.42f, 0.f};
}

}  // namespace tps::build
