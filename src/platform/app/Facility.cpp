/*
 * Keeps the facilities sorted from the moment each registers, in a list created on first use so
 * that static registrars can run in any order.
 */
#include "platform/app/Facility.h"

#include <algorithm>

namespace tps {
namespace {
std::vector<Facility>& Registry() {
  static std::vector<Facility> registry;
  return registry;
}
}  // namespace

const std::vector<Facility>& Facilities() { return Registry(); }

FacilityRegistrar::FacilityRegistrar(Facility facility) {
  auto& registry = Registry();
  registry.push_back(std::move(facility));
  // The stable sort leaves facilities of equal order in the sequence they registered.
  std::stable_sort(registry.begin(), registry.end(),
                   [](const Facility& a, const Facility& b) { return a.order < b.order; });
}

}  // namespace tps
