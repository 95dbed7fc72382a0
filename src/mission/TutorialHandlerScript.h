#pragma once
#include <string>
#include <vector>

#include "core/links/MissionTutorial.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class Animator;
class Label;

/// The training level's steps: look, move, fire at the practice target, switch weapons in the shop. Scene
/// events start the steps (most after a delay); equipping a weapon in the in-mission shop ends the
/// tutorial, opens the blocker and releases the tutorial's enemies.
///
/// The touch controls come back one at a time: the look area from the look step and the joystick from
/// the move step, so a touch player can follow the hints that point at them; the fire buttons from the
/// fire step; everything at the end.
class TutorialHandlerScript : public Behaviour, public MissionTutorial {
  TPS_TYPE(TutorialHandlerScript)
 public:
  static constexpr double kLookDelay = 12;
  static constexpr double kJoyStickDelay = 4;
  static constexpr double kDemoEnemyDelay = 3;
  static constexpr double kDemoEnemyRemoveDelay = 2;
  static constexpr double kSwitchDelay = 5;
  static constexpr double kEndDialogueTime = 5;

  std::vector<std::string> tutorialText;
  GameObjectRef tutorialDialogue;
  Ref<Label> desTM;
  GameObjectRef mmStatsHandler;
  std::vector<GameObjectRef> btnFire;
  GameObjectRef lookAreaTutorial;
  GameObjectRef joystickTutorial;
  GameObjectRef weaponSwitcherTutorial;
  GameObjectRef fireTriggerer;
  GameObjectRef demoEnemy;
  GameObjectRef SwitcherT;
  GameObjectRef blocker;
  GameObjectRef enemies;
  bool isTutorialCompleted = false;
  /// The touch look area and joystick, shown from the look and the move step.
  GameObjectRef lookAreaControl;
  GameObjectRef joystickControl;
  /// The other touch controls (aim, reload, jump...), held back until the end.
  std::vector<GameObjectRef> otherControls;

  void Start() override;

  void TriggerLookAreaWithDelay();
  void TriggerLookAreaT();
  void TriggerJoyStickTutorialWithDelay();
  void TriggerJoyStickTutorial();
  void TriggerFireTutorial();
  void DisableDesDialogue();
  void TriggerWeaponSwitcherTutorial();
  void DisablingAnimDemoEnemy();
  void DisableEnemyDemo();
  void TriggerSwitchTutorialWithDelay();
  void TriggerMissionTutorialComplete() override;
  bool IsTutorialRunning() const override;
  void AutoDisableDes();
  void ToSetIsTutorialCompleted(bool toSet);

 private:
  void ShowDialogue(int textIndex);
  static void SetPlayerControls(bool shown);
};

}  // namespace tps
