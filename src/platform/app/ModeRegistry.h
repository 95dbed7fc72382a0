#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tps {

class App;

/// A way of running the game that the command line picks and the game supplies (`--mission`, `--autoplay
/// solo`): it gets the booted app (facilities started, no scene loaded), runs and returns the exit code.
/// The game registers its modes with a static ModeRegistrar, so the app names none of the game's types.
struct PlayMode {
  std::string name;  // "mission", "autoplay solo"
  std::string description;
  std::function<int(App&)> run;
};

class ModeRegistry {
 public:
  /// Null when no mode has that name.
  static const PlayMode* Find(const std::string& name);
  /// Every mode, in name order.
  static std::vector<const PlayMode*> All();
};

struct ModeRegistrar {
  explicit ModeRegistrar(PlayMode mode);
};

}  // namespace tps
