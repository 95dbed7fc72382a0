/*
 * Plays a particle burst where a shot lands. While enabled, the component is hooked into
 * ShotResolver's impacts, and each hit it receives goes to Show. Show picks the flash, dust or
 * sparks object by what was struck, moves it to the contact point and emits from it. The same
 * three objects serve for every hit, so nothing is created per shot.
 */
#include "kit/ImpactEffects.h"

#include <array>
#include <cmath>

#include <glm/geometric.hpp>

#include "kit/Health.h"
#include "kit/ShotHit.h"
#include "kit/ShotResolver.h"
#include "platform/reflect/Reflect.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/RenderQuality.h"

namespace tps {
namespace {

constexpr const char* kHookName = "impact effects";

// What struck surfaces are made of, by the first word of their material's name.
constexpr std::array<std::string_view, 6> kSoft{"Ground", "Sand", "Snow", "Grass", "Wood", "Dirt"};

// The collider that was struck may sit on a different object from the visible mesh, so the search
// goes from the object itself to its children and then its parents.
const MeshRenderer* LookOf(GameObject& struck) {
  if (const auto* own = struck.GetComponent<MeshRenderer>()) return own;
  if (const auto* child = struck.GetComponentInChildren<MeshRenderer>()) return child;
  return struck.GetComponentInParent<MeshRenderer>();
}

}  // namespace

TPS_REFLECT(ImpactEffects, Behaviour) {
  type.Field("sparks", &ImpactEffects::sparks);
  type.Field("dust", &ImpactEffects::dust);
  type.Field("flash", &ImpactEffects::flash);
  type.Property("shown", &ImpactEffects::shown);
}

// Matches the start of the name, case included: "Sand_01" is soft, while "sand" and "WetSand" are
// hard.
ImpactEffects::Surface ImpactEffects::SurfaceOf(std::string_view materialName) {
  for (std::string_view soft : kSoft)
    if (materialName.starts_with(soft)) return Surface::Soft;
  return Surface::Hard;
}

void ImpactEffects::OnEnable() {
  // The hook captures a raw `this`, so OnDisable must remove it under the same name before the
  // component goes away.
  ShotResolver::Impacts().Add(kHookName, [this](const ShotHit& hit) { Show(hit); });
}

void ImpactEffects::OnDisable() {
  ShotResolver::Impacts().Remove(kHookName);
}

void ImpactEffects::Show(const ShotHit& hit) {
  GameObject* struck = hit.object();
  if (!struck || !RenderQuality::Current().effects) return;
  // A hit with a Health needs no renderer, as it counts as a character whatever its material.
  // Anything else without a renderer counts as hard.
  const MeshRenderer* look = hit.health.Get() ? nullptr : LookOf(*struck);
  const Surface surface = hit.health.Get() ? Surface::Character
                          : look           ? SurfaceOf(look->material)
                                           : Surface::Hard;
  GameObject* effect = surface == Surface::Character ? flash.Get()
                       : surface == Surface::Soft    ? dust.Get()
                                                     : sparks.Get();
  auto* emitter = effect ? effect->GetComponent<ParticleEmitter>() : nullptr;
  if (!emitter || !effect->activeInHierarchy()) return;
  if (surface == Surface::Soft && look) {
    // Dust takes the ground's own colour, a little lighter.
    const Color& base = look->ResolvedMaterial().color;
    // Mixing 30 % towards white lifts a channel of 0.5 to 0.65.
    const glm::vec3 c =
        glm::mix(glm::vec3(base.r * look->color.r, base.g * look->color.g, base.b * look->color.b),
                 glm::vec3(1.f), 0.3f);
    emitter->color = {c.r, c.g, c.b, emitter->color.a};
    emitter->endColor = {c.r, c.g, c.b, 0.f};
  }
  // A normal of almost no length cannot be normalized, so the reversed shot direction replaces it
  // and the effect faces back along the shot.
  const glm::vec3 normal =
      glm::length(hit.contact.normal) > 1e-4f ? glm::normalize(hit.contact.normal) : -hit.shot.direction;
  effect->transform.SetPosition(hit.contact.point + normal * 0.04f);
  // An up vector parallel to the view direction leaves LookAt without a defined roll, so floors
  // and ceilings use z instead of y.
  const glm::vec3 up = std::abs(normal.y) > 0.99f ? glm::vec3(0.f, 0.f, 1.f) : glm::vec3(0.f, 1.f, 0.f);
  effect->transform.LookAt(hit.contact.point + normal, up);
  emitter->Emit(emitter->burst);
  // Counts bursts, not hits: the early returns above skip it.
  ++shown_;
}

}  // namespace tps
