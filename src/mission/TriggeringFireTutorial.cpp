/*
 * Starts the tutorial's fire step on the first arrival and closes its dialogue later. Entered does
 * the immediate work behind the isOnce guard, then leaves the closing to a routine.
 */
#include "mission/TriggeringFireTutorial.h"

#include "mission/TutorialHandlerScript.h"
#include "platform/animation/Animator.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT(TriggeringFireTutorial, Behaviour) {
  using T = TriggeringFireTutorial;
  type.Field("isOnce", &T::isOnce)
      .Field("effect", &T::effect)
      .Field("fireBoardAnimator", &T::fireBoardAnimator)
      .Field("tHandler", &T::tHandler);
  type.Operation("Entered", &T::Entered);
}

void TriggeringFireTutorial::OnTriggerEnter(Collider&) {
  Entered();
}

void TriggeringFireTutorial::Entered() {
  if (isOnce) return;
  if (effect) effect->SetActive(false);
  TutorialHandlerScript* handler = tHandler.Get();
  if (handler) handler->TriggerFireTutorial();
  if (Animator* board = fireBoardAnimator.Get()) board->SetEnabled(true);
  isOnce = true;
  // TriggerJoyStickTutorial switches this hint on, and the handler's own steps do not switch it
  // off again.
  if (handler && handler->joystickTutorial) handler->joystickTutorial->SetActive(false);
  StartRoutine(CloseDialogueLater());
}

Routine TriggeringFireTutorial::CloseDialogueLater() {
  co_await WaitSeconds(kDialogueTime);
  // The reference is resolved again after the wait, since the handler may have gone in the
  // meantime.
  if (TutorialHandlerScript* handler = tHandler.Get()) handler->DisableDesDialogue();
}

}  // namespace tps
