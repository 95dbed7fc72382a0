/*
 * Keeps the pause state, the time scale, the cursor lock and the pause notice in step. Changes of
 * state go through SetPaused; in frames without one, Update still reapplies the lock, so touch
 * controls appearing mid-game free the pointer.
 */
#include "kit/ArenaPause.h"

#include "kit/ArenaHud.h"
#include "platform/input/Input.h"
#include "platform/input/InputActions.h"
#include "platform/input/TouchControls.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"

namespace tps {

TPS_REFLECT(ArenaPause, Behaviour) {
  type.Field("lockCursor", &ArenaPause::lockCursor);
  type.Property("isPaused", &ArenaPause::isPaused, &ArenaPause::SetPaused);
}

void ArenaPause::SetPaused(bool paused) {
  paused_ = paused;
  Time::SetTimeScale(paused ? 0.f : 1.f);
  LockCursor();
  if (ArenaHud* h = hud.Get()) h->ShowPaused(paused);
}

void ArenaPause::LockCursor() {
  // The on-screen controls want the pointer free: a finger, or the mouse standing in for one.
  bool locked = lockCursor && !paused_ && !TouchControls::Wanted();
  if (Input::CursorLocked() != locked) Input::SetCursorLocked(locked);
}

void ArenaPause::OnApplicationPause(bool paused) {
  // Coming back to the foreground does not resume; the player has to.
  if (paused) SetPaused(true);
}

void ArenaPause::Start() {
  SetPaused(false);
}

void ArenaPause::Update() {
  const ShooterActions actions = InputActions::Read();
  bool toggle = actions.pausePressed || (actions.pointerTakenBack && !paused_);
  // Sets the flag rather than flipping it, so a click and Esc in one frame resume only once.
  if (paused_ && Input::GetMouseButtonDown(0)) toggle = true;
  if (toggle)
    SetPaused(!paused_);
  else
    LockCursor();
}

void ArenaPause::OnDisable() {
  // Leaves a free cursor and running time behind, even when disabled while paused.
  Input::SetCursorLocked(false);
  Time::SetTimeScale(1.f);
}

}  // namespace tps
