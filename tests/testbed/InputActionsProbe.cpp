/*
 * Drives simulated fingers and shows the actions that come out, so a test can check the path from
 * touch to action. The finger operations feed touches into Input, and Update copies the resulting
 * actions into fields that scripts can read.
 */
#include "InputActionsProbe.h"

#include "platform/input/Input.h"
#include "platform/input/InputActions.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/UiRect.h"

namespace tps {
namespace {

// An id that is not touching gives the origin, so FingerBy and FingerUp need an earlier FingerAt
// or FingerOn.
glm::vec2 FingerPosition(int id) {
  for (const Touch& t : Input::Touches())
    if (t.id == id) return t.position;
  return {0.f, 0.f};
}

}  // namespace

TPS_REFLECT(InputActionsProbe, Behaviour) {
  type.Field("move", &InputActionsProbe::move);
  type.Field("look", &InputActionsProbe::look);
  type.Field("run", &InputActionsProbe::run);
  type.Field("fireHeld", &InputActionsProbe::fireHeld);
  type.Field("firePressed", &InputActionsProbe::firePressed);
  type.Field("aimHeld", &InputActionsProbe::aimHeld);
  type.Field("jumpPressed", &InputActionsProbe::jumpPressed);
  type.Field("crouchHeld", &InputActionsProbe::crouchHeld);
  type.Field("weaponCycle", &InputActionsProbe::weaponCycle);
  type.Operation("FingerAt", &InputActionsProbe::FingerAt);
  type.Operation("FingerOn", &InputActionsProbe::FingerOn);
  type.Operation("FingerBy", &InputActionsProbe::FingerBy);
  type.Operation("FingerUp", &InputActionsProbe::FingerUp);
}

void InputActionsProbe::FingerAt(int id, glm::vec2 at) {
  Input::SimulateTouch(id, TouchPhase::Began, at);
}

void InputActionsProbe::FingerOn(int id, GameObject* target) {
  const UiRect* rect = target ? target->GetComponent<UiRect>() : nullptr;
  // Aims at the middle: a rect at (100, 200) sized 80 by 40 is touched at (140, 220). A target
  // without a rect gets no touch.
  if (rect) FingerAt(id, rect->screenPosition() + rect->screenSize() * 0.5f);
}

void InputActionsProbe::FingerBy(int id, glm::vec2 offset) {
  // The offset counts from the finger's current place, so repeated calls add up.
  Input::SimulateTouch(id, TouchPhase::Moved, FingerPosition(id) + offset);
}

void InputActionsProbe::FingerUp(int id) {
  Input::SimulateTouch(id, TouchPhase::Ended, FingerPosition(id));
}

void InputActionsProbe::Update() {
  // One read per frame, so all fields describe the same moment.
  const ShooterActions a = InputActions::Read();
  move = a.move;
  look = a.look;
  run = a.run;
  fireHeld = a.fireHeld;
  firePressed = a.firePressed;
  aimHeld = a.aimHeld;
  jumpPressed = a.jumpPressed;
  crouchHeld = a.crouchHeld;
  weaponCycle = a.weaponCycle;
}

}  // namespace tps
