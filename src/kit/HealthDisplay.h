#pragma once
#include <functional>
#include <string>

#include "kit/Health.h"
#include "kit/KitHooks.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace tps {

/// The HUD's health readout of one character (the player's unless set). Every frame the shown value
/// moves toward the current health (or takes it at once when not smooth), the bar shows it over
/// `barMaximum`, and the game's respawn checks run with it.
class HealthDisplay : public Behaviour {
  TPS_TYPE(HealthDisplay)
 public:
  /// None: the Health of the object tagged "Player".
  Ref<Health> health;
  float displayedHealth = 0;
  bool smooth = true;
  /// Each update closes this many fixed steps' worth of the gap (2 with a 0.02 s step: 4 %).
  float followPerFixedStep = 2;
  Ref<Image> bar;
  float barMaximum = 500;
  Ref<Label> label;
  /// A second bar some HUDs carry, filled the same way.
  Ref<Image> customHealthBar;
  /// Kept for the game's respawn check: a respawn is pending.
  bool isRespawned = false;

  using RespawnCheck = std::function<void(HealthDisplay&, float displayed)>;
  using RespawnAction = std::function<void(HealthDisplay&)>;
  /// Game checks run on every update with the shown value, in registration order (same name: replaced).
  static void AddRespawnCheck(std::string name, RespawnCheck check);
  static bool RemoveRespawnCheck(std::string_view name);
  static KitHooks<HealthDisplay&, float>& RespawnChecks();
  /// Game actions run by CanReSpawned (a delayed call the checks schedule).
  static void AddRespawnAction(std::string name, RespawnAction action);
  static bool RemoveRespawnAction(std::string_view name);
  static KitHooks<HealthDisplay&>& RespawnActions();

  /// Shows `value` at once.
  void SetDisplayed(float value);
  /// One update of the readout (what every frame does).
  void Refresh();
  /// Runs the respawn actions, then clears isRespawned.
  void CanReSpawned();
  /// The health watched now, or null.
  Health* Watched();

  void Start() override;
  void Update() override { Refresh(); }

 private:
  void Show();
};

}  // namespace tps
