#pragma once
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "platform/input/ShooterActions.h"
#include "platform/ui/UiSelectable.h"

namespace tps {

/// An on-screen button of the touch controls. It acts when the finger goes down (not when it lifts, as a
/// menu button does) and stays held while any finger that went down on it stays down, even if it slides
/// off. `action` names what it does: "fire", "aim", "reload", "jump", "crouch", "grenade", "weaponNext",
/// "weaponPrevious", "run" or "pause". A `toggle` button flips on each press (aim and crouch, which a
/// thumb cannot hold while it steers). With `dragLooks`, sliding the finger that holds it also looks
/// around (fire while aiming with one thumb). `Press()` is a tap: pressed and held for this frame.
class TouchButton : public UiSelectable {
  TPS_TYPE(TouchButton)
 public:
  std::string action = "fire";
  bool toggle = false;
  bool dragLooks = false;
  /// Look units per point of finger movement when it drags.
  float lookSensitivity = 1.f;

  /// What a tap does (the scenario runner's `tap`): nothing unless the button can be used.
  void Press();
  /// A scripted finger goes down and holds it until Release (the scenario runner's `press`).
  void PressDown();
  /// A finger holds it (or a tap did this frame).
  bool isHeld() const;
  /// Went down this frame.
  bool wasPressed() const;
  /// The state of a toggle button.
  bool isOn() const { return on_; }
  /// True while the finger or mouse `pointerId` holds it.
  bool HoldsFinger(int pointerId) const;
  /// Lets go of every finger and turns a toggle off.
  void Release();
  /// Adds what the button asks this frame to `actions`.
  void AddTo(ShooterActions& actions) const;

  bool HandlesDrag() const override { return true; }
  void OnPointerDown(const UiPointerEvent& event) override;
  void OnPointerUp(const UiPointerEvent& event) override;
  void OnDrag(const UiPointerEvent& event) override;
  void OnDisable() override;

 private:
  enum class Kind { Fire, Aim, Reload, Jump, Crouch, Grenade, WeaponNext, WeaponPrevious, Run, Pause, None };
  void Pressed();
  Kind ActionKind() const;
  /// False, said once in the log, when its controls are hidden: a press then does nothing.
  bool ControlsShown();

  mutable bool warned_ = false;
  bool warnedHidden_ = false;
  std::vector<int> fingers_;
  int64_t pressFrame_ = -1;
  int64_t tapFrame_ = -1;
  int64_t lookFrame_ = -1;
  glm::vec2 look_{0.f};
  bool on_ = false;
};

}  // namespace tps
