#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tps {

class App;

/// A backend of the engine layer (audio, window, physics...) that the app starts after booting and
/// stops before it shuts down. Facilities register themselves with a static FacilityRegistrar and run
/// in `order` (lower first; stopped in reverse).
struct Facility {
  std::string name;
  int order = 0;
  std::function<void(App&)> start;
  std::function<void(App&)> stop;
};

/// Every registered facility, in start order.
const std::vector<Facility>& Facilities();

struct FacilityRegistrar {
  explicit FacilityRegistrar(Facility facility);
};

/// What a facility saved of its own beside the settings (a leaderboard...) is forgotten through these
/// when the app is asked for fresh data (a script's "data fresh").
const std::vector<std::function<void()>>& FreshDataHooks();

struct FreshDataRegistrar {
  explicit FreshDataRegistrar(std::function<void()> forget);
};

}  // namespace tps
