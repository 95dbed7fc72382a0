/*
 * Runs a hold-to-collect zone. The player's entry and exit show and hide the button and bar, the
 * button handlers only set flags, and Update turns those flags into a running routine that fills
 * the bar. A full bar leads to Collect, which hands out the results and sets isComplete, after
 * which the trigger handlers return early.
 */
#include "mission/PlayerPickUpItemScript.h"

#include <algorithm>

#include "core/links/LevelPlacementLink.h"
#include "core/links/ScreensManagerLink.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/physics/Collider.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"
#include "platform/ui/Image.h"

namespace tps {

TPS_REFLECT(PlayerPickUpItemScript, Behaviour) {
  using S = PlayerPickUpItemScript;
  type.Field("objToPick", &S::objToPick)
      .Field("isComplete", &S::isComplete)
      .Field("isPress", &S::isPress)
      .Field("isTap", &S::isTap)
      .Field("filler", &S::filler)
      .Field("btnPressButton", &S::btnPressButton)
      .Field("effect", &S::effect)
      .Field("bombIcon", &S::bombIcon)
      .Field("messageOnPickup", &S::messageOnPickup)
      .Field("killBasedLevel", &S::killBasedLevel)
      .Operation("OnButtonDown", &S::OnButtonDown)
      .Operation("OnButtonUp", &S::OnButtonUp)
      .Operation("ManagingProgressBar", &S::ManagingProgressBar);
}

void PlayerPickUpItemScript::OnTriggerEnter(Collider& other) {
  if (!other.gameObject().CompareTag("Player") || isComplete) return;
  ShowHold(true);
  if (effect) effect->SetActive(false);
}

void PlayerPickUpItemScript::OnTriggerExit(Collider& other) {
  if (!other.gameObject().CompareTag("Player") || isComplete) return;
  // The hidden button will not report its release: leaving lets go of it.
  isPress = false;
  SetFill(0);
  ShowHold(false);
  if (effect) effect->SetActive(true);
}

void PlayerPickUpItemScript::OnButtonDown() {
  Log::Info("On Mouse Down");
  isPress = true;
  isTap = true;
}

void PlayerPickUpItemScript::OnButtonUp() {
  Log::Info("On Mouse Up");
  isPress = false;
}

void PlayerPickUpItemScript::Update() {
  if (!isTap) return;
  // isTap stays set after a release until this branch runs, so the bar is emptied once per release
  // and Update then goes back to doing nothing.
  if (!isPress) {
    isTap = false;
    SetFill(0);
    return;
  }
  // One fill at a time, so the hold takes the same time at every frame rate.
  if (filling_ && World::Current().Routines().IsRunning(filling_)) return;
  Log::Info("Is Press!");
  filling_ = StartRoutine(ManagingProgressBar());
}

Routine PlayerPickUpItemScript::ManagingProgressBar() {
  // Steps counted from the time held, not from waits one after another, which would each run late by
  // up to a frame and make the hold longer at some frame rates.
  double start = Time::time();
  while (true) {
    co_await NextFrame();
    // A release ends the routine with the bar as it stands; emptying it is left to Update.
    if (!isPress) co_return;
    // Held for 1.0 s, 1.0 / 0.15 is 6.67, so 6 steps count and the bar shows 6/16 = 0.375. The
    // 1e-9 keeps a quotient that rounds to just under a whole number from losing its step, and the
    // minimum stops a long frame from going past 16.
    int steps = std::min(kStepsToFill, static_cast<int>((Time::time() - start) / kStepSeconds + 1e-9));
    SetFill(static_cast<float>(steps) / kStepsToFill);
    if (steps >= kStepsToFill) {
      Collect();
      co_return;
    }
  }
}

// Each target is optional here: an unset reference or an absent link skips its own step and the
// rest still happens.
void PlayerPickUpItemScript::Collect() {
  if (objToPick) objToPick->SetActive(true);
  if (LevelPlacementLink* placement = FindObjectImplementing<LevelPlacementLink>())
    placement->SetKIllBAseInLevel(killBasedLevel);
  if (objToPick) objToPick->SetActive(false);
  ShowHold(false);
  if (bombIcon) bombIcon->SetActive(true);
  if (ScreensManagerLink* screens = FindObjectImplementing<ScreensManagerLink>())
    screens->TriggerPopUpMessage(messageOnPickup);
  isComplete = true;
  isPress = false;
  gameObject().SetActive(false);
}

void PlayerPickUpItemScript::ShowHold(bool shown) {
  if (btnPressButton) btnPressButton->SetActive(shown);
  if (Image* bar = filler.Get()) bar->gameObject().SetActive(shown);
}

void PlayerPickUpItemScript::SetFill(float amount) {
  if (Image* bar = filler.Get()) bar->fillAmount = std::clamp(amount, 0.f, 1.f);
}

}  // namespace tps
