#pragma once

namespace tps {

class GrenadeCountDisplay;

/// The game's additions to the kit's grenade count display: the grenade hint the first time the count
/// reads 2 (once per installation, saved "GTutorial"), and the throw voice line on every update after
/// the first two of a mission.
class GrenadeCountRules {
 public:
  static constexpr const char* kUpdateHook = "grenade hint and voice";
  static constexpr int kHintCount = 2;

  /// Registers the hook with the kit (again: replaced, never doubled).
  static void Install();
  static void OnCountUpdate(GrenadeCountDisplay& display, int current, int maximum);
};

}  // namespace tps
