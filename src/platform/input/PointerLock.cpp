/*
 * Keeps one shared lock state and turns it into cursor lock calls on Input. The two behaviours
 * raise and lower the counts as they are enabled and disabled, and each such change ends in Apply,
 * which works out the wanted state afresh. PointerLockRequest also runs Apply every frame, because
 * Left Alt and the touch controls change without notifying this code.
 */
#include "platform/input/PointerLock.h"

#include "platform/input/Input.h"
#include "platform/input/TouchControls.h"
#include "platform/reflect/Reflect.h"

namespace tps {
namespace {

struct LockState {
  int askers = 0;
  int panels = 0;
  bool locked = false;
  bool appPaused = false;
  int64_t lockedAt = -10;
};

LockState& State() {
  static LockState state;
  return state;
}

}  // namespace

TPS_REFLECT(PointerLockRequest, Behaviour) {}
TPS_REFLECT(PointerFreePanel, Behaviour) {}

bool PointerLock::Locked() {
  return State().locked;
}

bool PointerLock::MouseIsPlayInput() {
  const LockState& s = State();
  if (s.askers == 0) return true;
  // With the lock taken at frame 10, frames 10 and 11 give 0 and 1 and are refused; frame 12 is
  // the first accepted.
  return s.locked && Input::FrameIndex() - s.lockedAt > 1;
}

void PointerLock::Ask(bool asking) {
  State().askers += asking ? 1 : -1;
  if (State().askers < 0) State().askers = 0;
  Apply();
}

void PointerLock::PanelOpen(bool open) {
  State().panels += open ? 1 : -1;
  if (State().panels < 0) State().panels = 0;
  Apply();
}

void PointerLock::Apply() {
  LockState& s = State();
  const bool wanted = s.askers > 0 && s.panels == 0 && !s.appPaused && !TouchControls::Wanted() &&
                      !Input::GetKey(Key::LeftAlt);
  // Leaving early keeps the per-frame calls from restarting the lockedAt wait.
  if (wanted == s.locked) return;
  // With nobody asking any more, the cursor is let go only if this lock took it.
  s.locked = wanted;
  if (wanted) s.lockedAt = Input::FrameIndex();
  Input::SetCursorLocked(wanted);
}

void PointerLock::SetAppPaused(bool paused) {
  State().appPaused = paused;
  Apply();
}

int PointerLock::askers() {
  return State().askers;
}

int PointerLock::openPanels() {
  return State().panels;
}

void PointerLock::Reset() {
  if (State().locked) Input::SetCursorLocked(false);
  State() = LockState{};
}

void PointerLockRequest::OnEnable() {
  PointerLock::Ask(true);
}

void PointerLockRequest::OnDisable() {
  PointerLock::Ask(false);
}

void PointerLockRequest::Update() {
  PointerLock::Apply();
}

void PointerLockRequest::OnApplicationPause(bool paused) {
  PointerLock::SetAppPaused(paused);
}

void PointerFreePanel::OnEnable() {
  PointerLock::PanelOpen(true);
}

void PointerFreePanel::OnDisable() {
  PointerLock::PanelOpen(false);
}

}  // namespace tps
