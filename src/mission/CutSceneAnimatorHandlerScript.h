#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioClipRef.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

namespace tps {

class Animator;
class AudioSource;
class Label;

/// The operations a cut scene's timeline calls from its animation events: switch objects, type a caption
/// with its voice line, play an effect, stop after a number of loops behind a fade, load the next scene
/// once, or hand control back to the player.
class CutSceneAnimatorHandlerScript : public Behaviour {
  TPS_TYPE(CutSceneAnimatorHandlerScript)
 public:
  static constexpr double kCaptionStart = 0.02;
  static constexpr double kCaptionLetter = 0.03;
  static constexpr double kPausedVoiceDelay = 1;

  std::vector<GameObjectRef> objToDisable;
  std::vector<GameObjectRef> objectToEnable;
  Ref<Label> messageBox;
  std::string message;
  int count = 3;
  GameObjectRef fader;
  bool isTriggerGenerically = false;
  std::vector<Ref<Animator>> otherAnimators;
  std::string nextSceneName;
  Ref<AudioSource> source;
  AudioClipRef audioClip;
  bool isPauseVO = false;
  Ref<AudioSource> sfxSource;
  AudioClipRef sfx;
  float voloume = 1.f;
  int temp = 0;
  Ref<Animator> animator;
  int t = 0;
  std::vector<GameObjectRef> objToDisableOnController;
  std::vector<GameObjectRef> objToEnableOnController;
  GameObjectRef CutSceneHolder;

  void toSetObjectActive();
  void toSetObjectDeactive();
  void OnNextCutScene();
  void TriggerMessage();
  void TriggerVO();
  void StopAnimatorAfterCount();
  void EnableTextAnimator();
  void EnablingOtherAnimators();
  void LoadLevel();
  void TriggerSfx();
  void ReSetPlayerPos();
  void DisableMainCutScene();

 private:
  Routine TypeMessage();
};

/// Appends `text` to `label` one character (a whole UTF-8 sequence) at a time, the first at scaled time
/// `firstAt` and each next `letterSeconds` later; shared by the cut scenes and the story's captions.
/// The times are kept from the start, so the frame rate does not slow the typing down.
Routine TypeCaptionLetters(Ref<Label> label, std::string text, double firstAt, double letterSeconds);
/// Waits until scaled time `at` (at once when it has passed).
Routine WaitUntilTime(double at);

}  // namespace tps
