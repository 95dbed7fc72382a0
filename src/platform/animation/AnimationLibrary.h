#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"

namespace tps {

/// Clips and controllers by name. Those added in code come first; any other name is read on first use
/// from the animation folder (`clips/NAME.json`, `controllers/NAME.json`), checked, and kept. A name that
/// cannot be found or read is reported once and then reads as null.
class AnimationLibrary {
 public:
  static std::shared_ptr<const AnimationClip> FindClip(std::string_view name);
  /// The same, with the reason in `why` when it is null (for the messages of controllers that name it).
  static std::shared_ptr<const AnimationClip> FindClip(std::string_view name, std::string& why);
  static std::shared_ptr<const AnimatorController> FindController(std::string_view name);

  /// Adds (or replaces) a clip made in code. False, with the problems logged, when it does not check.
  static bool AddClip(AnimationClip clip);
  /// Adds (or replaces) a controller made in code; its clips must be findable. Animators that already
  /// hold the old one keep it until their controller is set again.
  static bool AddController(AnimatorController controller);

  /// The animation folder: `assets/animation` unless set (the app sets it from --assets).
  static const std::string& Directory();
  /// Reads from `directory` from now on; forgets everything read or added so far.
  static void SetDirectory(std::string directory);
  /// Forgets everything read or added so far.
  static void Clear();
  /// The problems of the latest read or add that failed, as logged; empty until one fails and after Clear.
  static const std::vector<std::string>& LastErrors();
};

}  // namespace tps
