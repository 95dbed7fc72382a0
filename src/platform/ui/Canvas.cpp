#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect/Reflect.h"

namespace tps {
namespace {

// Never destroyed, so canvases that outlive the statics at exit can still leave it.
std::vector<Canvas*>& Registry() {
  static auto* canvases = new std::vector<Canvas*>;
  return *canvases;
}

}  // namespace

TPS_REFLECT(Canvas, Behaviour) {
  type.Field("sortingOrder", &Canvas::sortingOrder);
  type.Field("scaleMode", &Canvas::scaleMode);
  type.Field("useSafeArea", &Canvas::useSafeArea);
  type.Field("referenceResolution", &Canvas::referenceResolution);
  type.Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
  type.Field("scaleFactor", &Canvas::scaleFactor);
}

Canvas::Canvas() {
  Registry().push_back(this);
}

Canvas::~Canvas() {
  std::erase(Registry(), this);
}

const std::vector<Canvas*>& Canvas::All() {
  return Registry();
}

float Canvas::ScaleFor(glm::vec2 screen) const {
  if (scaleMode == ScaleMode::ConstantPixelSize)
    return std::isfinite(scaleFactor) && scaleFactor > 0 ? scaleFactor : 1.f;
  if (!(referenceResolution.x > 0 && referenceResolution.y > 0) || !(screen.x > 0 && screen.y > 0))
    return 1.f;
  if (scaleMode == ScaleMode::Expand)
    return std::min(screen.x / referenceResolution.x, screen.y / referenceResolution.y);
  // A log-scale blend, so a screen twice as wide and half as high scales by 1 at match 0.5.
  float match = std::isfinite(matchWidthOrHeight) ? std::clamp(matchWidthOrHeight, 0.f, 1.f) : 0.5f;
  float logWidth = std::log2(screen.x / referenceResolution.x);
  float logHeight = std::log2(screen.y / referenceResolution.y);
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace tps
