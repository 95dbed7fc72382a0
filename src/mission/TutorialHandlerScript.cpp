/*
 * Runs the training level as a series of steps: look, joystick, fire, weapon switching and the
 * end. Callers start the steps, some of which are scheduled by name through Invoke, and each step
 * shows its text with ShowDialogue and adjusts the controls and hints. The steps build on one
 * another: Start hides the player's controls, the look step brings the canvas back, and later
 * steps do not repeat that. The end step returns the controls, and its delayed call switches this
 * object off.
 */
#include "mission/TutorialHandlerScript.h"

#include "core/links/ScreensManagerLink.h"
#include "platform/animation/Animator.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/Label.h"

namespace tps {

TPS_REFLECT(TutorialHandlerScript, Behaviour) {
  using T = TutorialHandlerScript;
  type.Field("tutorialText", &T::tutorialText)
      .Field("tutorialDialogue", &T::tutorialDialogue)
      .Field("desTM", &T::desTM)
      .Field("mmStatsHandler", &T::mmStatsHandler)
      .Field("btnFire", &T::btnFire)
      .Field("lookAreaTutorial", &T::lookAreaTutorial)
      .Field("joystickTutorial", &T::joystickTutorial)
      .Field("weaponSwitcherTutorial", &T::weaponSwitcherTutorial)
      .Field("fireTriggerer", &T::fireTriggerer)
      .Field("demoEnemy", &T::demoEnemy)
      .Field("SwitcherT", &T::SwitcherT)
      .Field("blocker", &T::blocker)
      .Field("enemies", &T::enemies)
      .Field("isTutorialCompleted", &T::isTutorialCompleted)
      .Field("lookAreaControl", &T::lookAreaControl)
      .Field("joystickControl", &T::joystickControl)
      .Field("otherControls", &T::otherControls);
  type.Operation("TriggerLookAreaWithDelay", &T::TriggerLookAreaWithDelay)
      .Operation("TriggerLookAreaT", &T::TriggerLookAreaT)
      .Operation("TriggerJoyStickTutorialWithDelay", &T::TriggerJoyStickTutorialWithDelay)
      .Operation("TriggerJoyStickTutorial", &T::TriggerJoyStickTutorial)
      .Operation("TriggerFireTutorial", &T::TriggerFireTutorial)
      .Operation("DisableDesDialogue", &T::DisableDesDialogue)
      .Operation("TriggerWeaponSwitcherTutorial", &T::TriggerWeaponSwitcherTutorial)
      .Operation("DisablingAnimDemoEnemy", &T::DisablingAnimDemoEnemy)
      .Operation("DisableEnemyDemo", &T::DisableEnemyDemo)
      .Operation("TriggerSwitchTutorialWithDelay", &T::TriggerSwitchTutorialWithDelay)
      .Operation("TriggerMissionTutorialComplete", &T::TriggerMissionTutorialComplete)
      .Operation("AutoDisableDes", &T::AutoDisableDes)
      .Operation("ToSetIsTutorialCompleted", &T::ToSetIsTutorialCompleted);
}

namespace {

// An unset reference is skipped, so the steps below can run in a scene that leaves some of these
// objects unassigned.
void SetActive(const GameObjectRef& object, bool active) {
  if (object) object->SetActive(active);
}

void SetAllActive(const std::vector<GameObjectRef>& objects, bool active) {
  for (const GameObjectRef& object : objects) SetActive(object, active);
}

}  // namespace

void TutorialHandlerScript::Start() {
  SetPlayerControls(false);
  SetAllActive(btnFire, false);
}

void TutorialHandlerScript::TriggerLookAreaWithDelay() {
  Invoke("TriggerLookAreaT", kLookDelay);
}

void TutorialHandlerScript::TriggerLookAreaT() {
  ShowDialogue(0);
  SetActive(lookAreaTutorial, true);
  // The controls canvas comes back with the look area alone on it.
  SetPlayerControls(true);
  SetAllActive(otherControls, false);
  SetAllActive(btnFire, false);
  SetActive(joystickControl, false);
  SetActive(lookAreaControl, true);
}

void TutorialHandlerScript::TriggerJoyStickTutorialWithDelay() {
  Invoke("TriggerJoyStickTutorial", kJoyStickDelay);
}

void TutorialHandlerScript::TriggerJoyStickTutorial() {
  SetActive(lookAreaTutorial, false);
  SetActive(joystickTutorial, true);
  ShowDialogue(1);
  SetActive(fireTriggerer, true);
  // The look area stays on from the previous step, so the player now has both controls.
  SetActive(joystickControl, true);
}

// The text stays up when this returns; TriggeringFireTutorial closes it through DisableDesDialogue
// 4 s later.
void TutorialHandlerScript::TriggerFireTutorial() {
  ShowDialogue(2);
  SetAllActive(btnFire, true);
}

void TutorialHandlerScript::DisableDesDialogue() {
  SetActive(tutorialDialogue, false);
}

void TutorialHandlerScript::TriggerWeaponSwitcherTutorial() {
  // Both delays count from this call, so neither waits for the other to finish.
  Invoke("DisablingAnimDemoEnemy", kDemoEnemyDelay);
  Invoke("TriggerSwitchTutorialWithDelay", kSwitchDelay);
}

void TutorialHandlerScript::DisablingAnimDemoEnemy() {
  if (demoEnemy)
    if (auto* animator = demoEnemy->GetComponent<Animator>()) animator->SetBool("isTrue", false);
  // The object goes only after a further delay, which leaves the animator time to react to the
  // cleared flag.
  Invoke("DisableEnemyDemo", kDemoEnemyRemoveDelay);
}

void TutorialHandlerScript::DisableEnemyDemo() {
  SetActive(demoEnemy, false);
}

void TutorialHandlerScript::TriggerSwitchTutorialWithDelay() {
  // Firing is withheld from here until TriggerMissionTutorialComplete gives the buttons back.
  SetAllActive(btnFire, false);
  Log::Info("Swicher T Triggered!");
  ShowDialogue(3);
  SetActive(weaponSwitcherTutorial, true);
}

void TutorialHandlerScript::TriggerMissionTutorialComplete() {
  // A player who goes to the shop early skips the steps still to come; they would bring a step's text
  // and hide the controls again.
  for (const char* step : {"TriggerLookAreaT", "TriggerJoyStickTutorial", "TriggerSwitchTutorialWithDelay"})
    CancelInvoke(step);
  // The two demo enemy calls are not cancelled above: they bring no text and touch no controls, so
  // pending ones may still run.
  SetAllActive(btnFire, true);
  SetActive(SwitcherT, false);
  ShowDialogue(4);
  // The closing text stays up for this delay, and the tutorial still counts as running until it
  // ends.
  Invoke("AutoDisableDes", kEndDialogueTime);
  SetActive(blocker, false);
  SetActive(enemies, true);
  SetActive(lookAreaControl, true);
  SetActive(joystickControl, true);
  SetAllActive(otherControls, true);
}

// Turns false once AutoDisableDes has switched the object off. The isTutorialCompleted flag plays
// no part in the answer.
bool TutorialHandlerScript::IsTutorialRunning() const {
  return isActiveAndEnabled();
}

void TutorialHandlerScript::AutoDisableDes() {
  SetActive(tutorialDialogue, false);
  gameObject().SetActive(false);
}

void TutorialHandlerScript::ToSetIsTutorialCompleted(bool toSet) {
  isTutorialCompleted = toSet;
}

void TutorialHandlerScript::ShowDialogue(int textIndex) {
  SetActive(tutorialDialogue, true);
  // An index past the end of the list clears the label instead of leaving the previous step's
  // words: with 4 texts, index 4 opens an empty dialogue. Callers must not pass a negative index,
  // which this test would let through.
  if (Label* label = desTM.Get())
    label->text = textIndex < static_cast<int>(tutorialText.size())
                      ? tutorialText[static_cast<size_t>(textIndex)]
                      : std::string();
}

void TutorialHandlerScript::SetPlayerControls(bool shown) {
  if (auto* screens = FindObjectImplementing<ScreensManagerLink>()) screens->ToSetPlayerUI(shown);
}

}  // namespace tps
