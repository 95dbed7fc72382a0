#pragma once
#include <functional>
#include <string>
#include <vector>

namespace tps {

class App;

/// A way of playing that the command line picks (`tps --arena`): it gets the booted app (facilities
/// started, no scene loaded), builds what it plays, runs the frames (App::RunFrames) and returns the
/// exit code. Facilities register theirs with a static ModeRegistrar.
struct PlayMode {
  std::string name;
  std::string description;
  std::function<int(App&)> run;
};

class ModeRegistry {
 public:
  /// Null when no mode has that name.
  static const PlayMode* Find(const std::string& name);
};

struct ModeRegistrar {
  explicit ModeRegistrar(PlayMode mode);
};

}  // namespace tps
