#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace tps {

class Animator;
class TutorialHandlerScript;

/// The fire step's zone of the training level: whatever enters it first (no tag test) starts the fire
/// step, wakes the shooting board and closes the dialogue 4 s later. It acts once.
class TriggeringFireTutorial : public Behaviour {
  TPS_TYPE(TriggeringFireTutorial)
 public:
  static constexpr double kDialogueTime = 4;

  bool isOnce = false;
  GameObjectRef effect;
  Ref<Animator> fireBoardAnimator;
  Ref<TutorialHandlerScript> tHandler;

  void OnTriggerEnter(Collider& other) override;
  /// What a collider's arrival does, for scripts and the console.
  void Entered();

 private:
  Routine CloseDialogueLater();
};

}  // namespace tps
