/*
 * Keeps a filter in the render registry while it is enabled, and describes its colour and amount
 * to reflection.
 */
#include "platform/render/ScreenFilter.h"

#include "platform/reflect/Reflect.h"
#include "platform/render/RenderRegistry.h"

namespace tps {

TPS_REFLECT(ScreenFilter, Component) {
  type.Field("color", &ScreenFilter::color);
  type.Field("amount", &ScreenFilter::amount);
  type.Operation("SetAmount", &ScreenFilter::SetAmount);
}

// Covers destruction while still enabled, which would otherwise leave a dangling pointer
// registered.
ScreenFilter::~ScreenFilter() {
  RenderRegistry::Remove(this);
}

void ScreenFilter::OnEnable() {
  RenderRegistry::Add(this);
}

void ScreenFilter::OnDisable() {
  RenderRegistry::Remove(this);
}

}  // namespace tps
