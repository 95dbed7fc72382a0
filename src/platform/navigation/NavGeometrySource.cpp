/*
 * Keeps the registered sources in a function-local static, created on first use, so registering
 * during static initialisation works in any order.
 */
#include "platform/navigation/NavGeometrySource.h"

namespace tps {
namespace {
std::vector<const NavGeometrySource*>& Registry() {
  static std::vector<const NavGeometrySource*> sources;
  return sources;
}
}  // namespace

void NavGeometrySource::Register(const NavGeometrySource& source) {
  Registry().push_back(&source);
}

const std::vector<const NavGeometrySource*>& NavGeometrySource::All() {
  return Registry();
}

}  // namespace tps
