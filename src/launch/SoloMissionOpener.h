#pragma once

namespace tps {

class App;

/// Opens a solo mission the way the menu does: the consent and menu scenes make the persistent objects
/// (ad wrapper, sound manager, the selection holder), the holder gets solo mode, the environment and the
/// level, and the environment's scene is loaded as the only one.
class SoloMissionOpener {
 public:
  /// `environment` 1..7, `level` 1..42. False (logged) when a scene is missing or did not load.
  static bool Open(App& app, int environment, int level);
};

}  // namespace tps
