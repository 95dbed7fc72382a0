/*
 * Holds two process-wide lists, facilities sorted by `order` and fresh-data hooks in registration
 * order, which the registrar constructors fill.
 */
#include "platform/app/Facility.h"

#include <algorithm>

namespace tps {
namespace {
std::vector<Facility>& Registry() {
  // Built on first call, so a static registrar in another source file can use it whatever the
  // initialisation order.
  static std::vector<Facility> registry;
  return registry;
}
std::vector<std::function<void()>>& FreshRegistry() {
  static std::vector<std::function<void()>> registry;
  return registry;
}
}  // namespace

const std::vector<std::function<void()>>& FreshDataHooks() {
  return FreshRegistry();
}

FreshDataRegistrar::FreshDataRegistrar(std::function<void()> forget) {
  FreshRegistry().push_back(std::move(forget));
}

const std::vector<Facility>& Facilities() {
  return Registry();
}

FacilityRegistrar::FacilityRegistrar(Facility facility) {
  auto& registry = Registry();
  registry.push_back(std::move(facility));
  // Stable, so facilities with equal `order` keep their registration order.
  std::stable_sort(registry.begin(), registry.end(),
                   [](const Facility& a, const Facility& b) { return a.order < b.order; });
}

}  // namespace tps
