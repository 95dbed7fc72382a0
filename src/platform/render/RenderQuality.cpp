/*
 * Holds the one quality in force and a counter that moves only when Set brings different values.
 */
#include "platform/render/RenderQuality.h"

namespace tps {
namespace {

RenderQuality current;
unsigned version = 0;

}  // namespace

void RenderQuality::Set(const RenderQuality& quality) {
  if (quality == current) return;
  current = quality;
  ++version;
}

const RenderQuality& RenderQuality::Current() {
  return current;
}

unsigned RenderQuality::Version() {
  return version;
}

}  // namespace tps
