/*
 * Feeds a player controller from reflected fields and operations. Start hands the controller on
 * the same object a callback, and each call of it takes one set of actions from Next.
 */
#include "ScriptedShooterActions.h"

#include "kit/ShooterPlayerController.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(ScriptedShooterActions, Behaviour) {
  type.Field("move", &ScriptedShooterActions::move);
  type.Field("run", &ScriptedShooterActions::run);
  type.Field("fireHeld", &ScriptedShooterActions::fireHeld);
  type.Field("aimHeld", &ScriptedShooterActions::aimHeld);
  type.Field("crouchHeld", &ScriptedShooterActions::crouchHeld);
  type.Operation("Look", &ScriptedShooterActions::Look);
  type.Operation("Jump", &ScriptedShooterActions::Jump);
  type.Operation("Reload", &ScriptedShooterActions::Reload);
  type.Operation("Grenade", &ScriptedShooterActions::Grenade);
  type.Operation("Slot", &ScriptedShooterActions::Slot);
  type.Operation("Cycle", &ScriptedShooterActions::Cycle);
}

void ScriptedShooterActions::Start() {
  auto* controller = gameObject().GetComponent<ShooterPlayerController>();
  if (!controller) return;
  // The callback is kept by the controller, so it holds a Ref and not a bare this; once the Ref is
  // empty it returns default actions.
  Ref<ScriptedShooterActions> self(this);
  controller->SetActionSource([self] { return self ? self->Next() : ShooterActions{}; });
}

ShooterActions ScriptedShooterActions::Next() {
  // Taking the pending actions also clears them, so Jump shows in one result only, while held
  // values are copied in afresh each time.
  ShooterActions now = pending_;
  pending_ = ShooterActions{};
  now.move = move;
  now.run = run;
  now.fireHeld = fireHeld;
  now.aimHeld = aimHeld;
  now.crouchHeld = crouchHeld;
  return now;
}

}  // namespace tps
