#pragma once
#include <vector>

#include "platform/core/Ref.h"
#include "platform/input/ShooterActions.h"
#include "platform/ui/UiBehaviour.h"

namespace tps {

class GameObject;
class TouchButton;
class TouchJoystick;
class TouchLookArea;

/// The on-screen controls for touch screens, on the object of their canvas. At Awake it finds its
/// children by name and builds the ones missing: "Pad" (everything, under a canvas group) holding the
/// "Joystick" zone (left), the "Look" area (right half) and the buttons "Fire", "Aim", "Reload", "Jump",
/// "Crouch", "Grenade" and "Weapon". Their actions merge into InputActions::Read() while the controls
/// are shown: on a touch device (a finger came before any mouse) or with `--touch`, and only while the
/// object is active, this component enabled and its canvas switched on. Hidden, they draw nothing,
/// take no touches and give no actions. Fingers are tracked apart, so the stick, the look area and a
/// button work at once.
class TouchControls : public UiBehaviour {
  TPS_TYPE(TouchControls)
 public:
  /// Shows the controls without a touch screen (the `--touch` command-line option).
  static void SetShownOnDesktop(bool shown);
  /// A touch device, or asked for on the desktop.
  static bool Wanted();
  /// Adds the actions of every shown TouchControls to `actions`.
  static void AddAllTo(ShooterActions& actions);
  /// True when a shown control holds that pointer (the mouse is then not the player's aim).
  static bool AnyHolds(int pointerId);

  /// Wanted, active, enabled, and no canvas on or above its object switched off.
  bool isShown() const;
  /// Adds this frame's actions when shown.
  void AddTo(ShooterActions& actions) const;
  /// Lets go of every finger and turns toggles off (a new life, a screen that takes over).
  void ReleaseAll();
  /// Finds the controls below it again (after code added or removed some).
  void Collect();
  /// Makes the controls that `canvasObject` lacks, as Awake does: for scene builders whose scene data
  /// points at single controls ("Pad/Look", "Pad/Fire"...).
  static void BuildControls(GameObject& canvasObject);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLayout(const UiNode& node) override;

 private:
  void ShowPad(bool shown);
  static GameObject* Child(GameObject* parent, const char* name);

  std::vector<Ref<TouchButton>> buttons_;
  std::vector<Ref<TouchJoystick>> joysticks_;
  std::vector<Ref<TouchLookArea>> lookAreas_;
};

}  // namespace tps
