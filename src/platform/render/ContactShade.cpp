/*
 * Exposes the settings to reflection and lists the component in RenderRegistry, where
 * ContactShadeDrawer finds it, from enabling until it is disabled or destroyed.
 */
#include "platform/render/ContactShade.h"

#include "platform/reflect/Reflect.h"
#include "platform/render/RenderRegistry.h"

namespace tps {

TPS_REFLECT(ContactShade, Component) {
  type.Field("size", &ContactShade::size);
  type.Field("height", &ContactShade::height);
  type.Field("reach", &ContactShade::reach);
  type.Field("strength", &ContactShade::strength);
}

ContactShade::~ContactShade() {
  RenderRegistry::Remove(this);
}

void ContactShade::OnEnable() {
  RenderRegistry::Add(this);
}

void ContactShade::OnDisable() {
  RenderRegistry::Remove(this);
}

}  // namespace tps
