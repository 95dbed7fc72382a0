/*
 * Each activation starts a routine that waits and then turns the object off, either at once or
 * after a stay at zero scale.
 */
#include "utilities/AutoDisabler.h"

#include "platform/core/GameObject.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(AutoDisabler, Behaviour) {
  using S = AutoDisabler;
  type.Field("time", &S::time)
      .Field("isHeadshotAnim", &S::isHeadshotAnim)
      .Operation("Disbaler", &S::Disbaler)
      .Operation("DisablingHeadshotIcon", &S::DisablingHeadshotIcon);
}

void AutoDisabler::OnEnable() {
  // Whatever shows the badge again shows it at its size: the shrink is undone on activation.
  if (shrunk_) {
    transform().localScale = scaleBeforeShrink_;
    shrunk_ = false;
  }
  StartRoutine(Disbaler());
}

Routine AutoDisabler::Disbaler() {
  co_await WaitSeconds(time);
  if (isHeadshotAnim) {
    scaleBeforeShrink_ = transform().localScale;
    // Set before the scale goes to zero, so if the object is switched off during the wait below,
    // the next OnEnable still restores the saved size.
    shrunk_ = true;
    transform().localScale = glm::vec3(0.f);
    co_await WaitSeconds(kShrunkSeconds);
    DisablingHeadshotIcon();
  } else {
    gameObject().SetActive(false);
  }
}

void AutoDisabler::DisablingHeadshotIcon() {
  gameObject().SetActive(false);
}

}  // namespace tps
