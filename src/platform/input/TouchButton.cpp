/*
 * Turns fingers on one on-screen button into the actions of a frame. Pointer events and scripted
 * presses keep a list of the fingers holding it and stamp the frame of a press, tap or drag.
 * Questions about this frame compare a stamp with the current frame index, so nothing has to be
 * cleared when a frame ends. AddTo merges the outcome into the shared ShooterActions.
 */
#include "platform/input/TouchButton.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/core/GameObject.h"
#include "platform/device/Log.h"
#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(TouchButton, UiSelectable) {
  type.Field("action", &TouchButton::action);
  type.Field("toggle", &TouchButton::toggle);
  type.Field("dragLooks", &TouchButton::dragLooks);
  type.Field("lookSensitivity", &TouchButton::lookSensitivity);
  type.Property("isHeld", &TouchButton::isHeld);
  type.Property("wasPressed", &TouchButton::wasPressed);
  type.Property("isOn", &TouchButton::isOn);
  type.Operation("Press", &TouchButton::Press);
  type.Operation("PressDown", &TouchButton::PressDown);
  type.Operation("Release", &TouchButton::Release);
}

namespace {

// The finger of a script's `press`, apart from every real finger and the mouse.
constexpr int kScriptFinger = -1000;

// The order must match Kind, because ActionKind casts the position found here: "jump" is at 3,
// which is Kind::Jump.
constexpr std::array<std::string_view, 10> kActionNames = {
    "fire", "aim", "reload", "jump", "crouch", "grenade", "weaponNext", "weaponPrevious", "run", "pause"};

}  // namespace

TouchButton::Kind TouchButton::ActionKind() const {
  auto it = std::find(kActionNames.begin(), kActionNames.end(), action);
  if (it != kActionNames.end()) return static_cast<Kind>(it - kActionNames.begin());
  if (!warned_) {
    warned_ = true;
    Log::Error(gameObject().Path() + " (TouchButton): action \"" + action +
               "\" is not one of fire, aim, reload, jump, crouch, grenade, weaponNext, weaponPrevious, run, "
               "pause; the button does nothing");
  }
  return Kind::None;
}

void TouchButton::OnDisable() {
  UiSelectable::OnDisable();
  // A finger still down at this moment would otherwise go on counting as a hold once the button is
  // enabled again.
  fingers_.clear();
}

void TouchButton::Pressed() {
  pressFrame_ = Input::FrameIndex();
  if (toggle) on_ = !on_;
}

bool TouchButton::ControlsShown() {
  const TouchControls* controls = gameObject().GetComponentInParent<TouchControls>();
  // A button with no TouchControls above it counts as shown.
  if (!controls || controls->isShown()) return true;
  if (!warnedHidden_) {
    warnedHidden_ = true;
    Log::Warning(gameObject().Path() +
                 " (TouchButton): pressed while the touch controls are hidden (they show on a touch screen, "
                 "or on a desktop started with --touch); the press does nothing");
  }
  return false;
}

void TouchButton::Press() {
  if (!CanBeUsed() || !ControlsShown()) return;
  // A tap adds no finger, so its hold ends by itself when the frame index moves on.
  tapFrame_ = Input::FrameIndex();
  Pressed();
}

void TouchButton::PressDown() {
  // The script's finger is listed at most once; a second PressDown before Release does nothing.
  if (!CanBeUsed() || !ControlsShown() || HoldsFinger(kScriptFinger)) return;
  fingers_.push_back(kScriptFinger);
  if (fingers_.size() == 1) Pressed();
}

bool TouchButton::isHeld() const {
  return !fingers_.empty() || tapFrame_ == Input::FrameIndex();
}

bool TouchButton::wasPressed() const {
  return pressFrame_ == Input::FrameIndex();
}

bool TouchButton::HoldsFinger(int pointerId) const {
  return std::find(fingers_.begin(), fingers_.end(), pointerId) != fingers_.end();
}

void TouchButton::Release() {
  fingers_.clear();
  pressed_ = false;
  on_ = false;
}

void TouchButton::OnPointerDown(const UiPointerEvent& event) {
  if (!IsInteractable()) return;
  UiSelectable::OnPointerDown(event);
  fingers_.push_back(event.pointerId);
  // Only the first finger is a press. Another one landing while the button is held neither fires
  // again nor flips a toggle.
  if (fingers_.size() == 1) Pressed();
}

void TouchButton::OnPointerUp(const UiPointerEvent& event) {
  std::erase(fingers_, event.pointerId);
  // The base class hears of a lift only once the last finger has gone, so one of two fingers
  // lifting does not end the press.
  if (fingers_.empty()) UiSelectable::OnPointerUp(event);
}

void TouchButton::OnDrag(const UiPointerEvent& event) {
  // Only the finger that has held longest looks around, so two sliding fingers do not add up.
  if (!dragLooks || fingers_.empty() || fingers_.front() != event.pointerId) return;
  // The first drag of a frame starts from zero and later ones add to it: deltas of 3 and 4 at
  // sensitivity 0.5 give 3.5.
  if (lookFrame_ != Input::FrameIndex()) {
    lookFrame_ = Input::FrameIndex();
    look_ = glm::vec2(0.f);
  }
  look_ += event.delta * lookSensitivity;
}

void TouchButton::AddTo(ShooterActions& a) const {
  // A toggle reports its flipped state, whether or not a finger is on it. The flags below are
  // combined with "or", so this button never clears what another source has set.
  const bool held = toggle ? on_ : isHeld();
  const bool pressed = wasPressed();
  if (dragLooks && lookFrame_ == Input::FrameIndex()) a.look += look_;
  switch (ActionKind()) {
    case Kind::Fire:
      a.fireHeld = a.fireHeld || held;
      a.firePressed = a.firePressed || pressed;
      break;
    case Kind::Aim:
      a.aimHeld = a.aimHeld || held;
      break;
    case Kind::Reload:
      a.reloadPressed = a.reloadPressed || pressed;
      break;
    case Kind::Jump:
      a.jumpPressed = a.jumpPressed || pressed;
      break;
    case Kind::Crouch:
      a.crouchHeld = a.crouchHeld || held;
      break;
    case Kind::Grenade:
      a.grenadePressed = a.grenadePressed || pressed;
      break;
    case Kind::WeaponNext:
      // Adding rather than assigning makes next and previous pressed in the same frame cancel to
      // 0.
      if (pressed) a.weaponCycle += 1;
      break;
    case Kind::WeaponPrevious:
      if (pressed) a.weaponCycle -= 1;
      break;
    case Kind::Run:
      a.run = a.run || held;
      break;
    case Kind::Pause:
      a.pausePressed = a.pausePressed || pressed;
      break;
    case Kind::None:
      break;
  }
}

}  // namespace tps
