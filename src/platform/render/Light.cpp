/*
 * Registers enabled lights with RenderRegistry, picks the sun from them, and supplies the names
 * for the light types.
 */
#include "platform/render/Light.h"

#include <array>

#include "platform/reflect/Reflect.h"
#include "platform/render/RenderRegistry.h"

namespace tps {
namespace {
// Listed in LightType's order, so that index 0 is Directional and 1 is Point.
constexpr std::array<std::string_view, 2> kLightTypeNames = {"directional", "point"};
}  // namespace

std::span<const std::string_view> EnumNames(LightType) {
  return kLightTypeNames;
}

TPS_REFLECT(Light, Component) {
  type.Field("type", &Light::type);
  type.Field("color", &Light::color);
  type.Field("intensity", &Light::intensity);
  type.Field("range", &Light::range);
  type.Field("shadows", &Light::shadows);
  type.Field("shadowDistance", &Light::shadowDistance);
  type.Field("ambientSky", &Light::ambientSky);
  type.Field("ambientGround", &Light::ambientGround);
}

Light::~Light() {
  // The registry hands out raw pointers, so a light must leave it before its memory goes.
  RenderRegistry::Remove(this);
}

void Light::OnEnable() {
  RenderRegistry::Add(this);
}

void Light::OnDisable() {
  RenderRegistry::Remove(this);
}

// Registry order decides between several directional lights; point lights are passed over.
Light* Light::Sun() {
  for (Light* light : RenderRegistry::Lights())
    if (light->type == LightType::Directional) return light;
  return nullptr;
}

}  // namespace tps
