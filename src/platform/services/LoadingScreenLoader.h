#pragma once
#include <string>
#include <string_view>

namespace tps {

/// Loads a scene by name in the background behind a loading screen and switches to it on request. The
/// loading screen (drawn by a UI from IsShowing and Progress) is up from Load until the switch.
class LoadingScreenLoader {
 public:
  /// Starts loading `sceneName` (`loader: NAME`) with the time scale back at 1. False when the name is
  /// not in the build list or the file is bad (the scene manager says why), or while another load waits.
  /// With `switchWhenReady` the switch follows as soon as the scene is read.
  static bool Load(std::string_view sceneName, bool switchWhenReady = false);
  /// Switches to the loaded scene as soon as it is read (at once if it is): at the end of a frame.
  static void SwitchWhenReady();

  /// True from a successful Load until the switch.
  static bool IsShowing();
  /// 0 to 0.9 while reading, 0.9 while waiting for the switch, 1 once switched.
  static float Progress();
  /// True when the scene is read and waits for SwitchWhenReady.
  static bool IsReady();
  /// True when the latest Load failed.
  static bool Failed();
  /// The scene of the latest Load.
  static const std::string& SceneName();

  /// Forgets the load (a load already started still completes if it was asked to switch).
  static void Reset();
};

}  // namespace tps
