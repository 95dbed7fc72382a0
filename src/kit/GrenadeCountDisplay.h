#pragma once
#include <functional>
#include <string>

#include "kit/KitHooks.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Label.h"

namespace tps {

/// The HUD count of a character's grenades: the current number and the maximum in two labels, the
/// current one turning `emptyColor` at 0. Every update then runs the game's update hooks.
class GrenadeCountDisplay : public Behaviour {
  TPS_TYPE(GrenadeCountDisplay)
 public:
  Ref<Label> currentLabel;
  Ref<Label> maxLabel;
  Color normalColor{1.f, 1.f, 1.f, 1.f};
  Color emptyColor{1.f, 0.f, 0.f, 1.f};
  /// Kept for the game's hooks: a hint object, and a count of updates the hook keeps itself.
  GameObjectRef grenadeT;
  int temp = 0;

  using UpdateHook = std::function<void(GrenadeCountDisplay&, int current, int maximum)>;
  /// Game hooks run after each update, in registration order (same name: replaced).
  static void AddUpdateHook(std::string name, UpdateHook hook);
  static bool RemoveUpdateHook(std::string_view name);
  static KitHooks<GrenadeCountDisplay&, int, int>& UpdateHooks();

  /// Shows the counts, then runs the hooks.
  void UpdateCount(int current, int maximum);
  /// Updates so far.
  int updates() const { return updates_; }

 private:
  int updates_ = 0;
};

}  // namespace tps
