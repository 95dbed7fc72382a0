/*
 * Carries out the steps of a cut scene as operations registered by name: swapping objects,
 * captions with voice, effects, scene loading and the return to play. Captions take one of two
 * paths, a typing routine here or the scene's story handler, and both can end in the same voice
 * call. Two counters persist between calls: temp counts towards the stop of the animator, and t
 * blocks a second scene load. Unset references are skipped.
 */
#include "mission/CutSceneAnimatorHandlerScript.h"

#include "mission/HeliCutSceneHandler.h"
#include "mission/InitialStoryHandlerScript.h"
#include "mission/LevelHandlerScript.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"

namespace tps {

TPS_REFLECT(CutSceneAnimatorHandlerScript, Behaviour) {
  using C = CutSceneAnimatorHandlerScript;
  type.Field("objToDisable", &C::objToDisable)
      .Field("objectToEnable", &C::objectToEnable)
      .Field("messageBox", &C::messageBox)
      .Field("message", &C::message)
      .Field("count", &C::count)
      .Field("fader", &C::fader)
      .Field("isTriggerGenerically", &C::isTriggerGenerically)
      .Field("otherAnimators", &C::otherAnimators)
      .Field("nextSceneName", &C::nextSceneName)
      .Field("source", &C::source)
      .Field("audioClip", &C::audioClip)
      .Field("isPauseVO", &C::isPauseVO)
      .Field("sfxSource", &C::sfxSource)
      .Field("sfx", &C::sfx)
      .Field("voloume", &C::voloume)
      .Field("temp", &C::temp)
      .Field("animator", &C::animator)
      .Field("t", &C::t)
      .Field("objToDisableOnController", &C::objToDisableOnController)
      .Field("objToEnableOnController", &C::objToEnableOnController)
      .Field("CutSceneHolder", &C::CutSceneHolder);
  type.Operation("toSetObjectActive", &C::toSetObjectActive)
      .Operation("toSetObjectDeactive", &C::toSetObjectDeactive)
      .Operation("OnNextCutScene", &C::OnNextCutScene)
      .Operation("TriggerMessage", &C::TriggerMessage)
      .Operation("TriggerVO", &C::TriggerVO)
      .Operation("StopAnimatorAfterCount", &C::StopAnimatorAfterCount)
      .Operation("EnableTextAnimator", &C::EnableTextAnimator)
      .Operation("EnablingOtherAnimators", &C::EnablingOtherAnimators)
      .Operation("LoadLevel", &C::LoadLevel)
      .Operation("TriggerSfx", &C::TriggerSfx)
      .Operation("ReSetPlayerPos", &C::ReSetPlayerPos)
      .Operation("DisableMainCutScene", &C::DisableMainCutScene);
}

namespace {

void SetAllActive(const std::vector<GameObjectRef>& objects, bool active) {
  for (const GameObjectRef& object : objects)
    if (object) object->SetActive(active);
}

// Gives a character's byte count from its first byte: 0x41 gives 1, 0xC3 gives 2, 0xE2 gives 3. A
// stray continuation byte (0x80 to 0xBF) counts as 1, so typing still advances.
size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

// Returns without waiting when the time has passed or lies within the tolerance, which absorbs
// rounding in the subtraction.
Routine WaitUntilTime(double at) {
  constexpr double kTolerance = 1e-9;
  if (at - Time::time() > kTolerance) co_await WaitSeconds(at - Time::time());
}

// Each letter is due at a fixed time counted from firstAt, so late frames don't add up: at 0.05 s
// per letter, a frame 0.12 s after the first letter adds two more at once. Text and label
// reference are taken by value because the routine outlives the call that starts it.
Routine TypeCaptionLetters(Ref<Label> label, std::string text, double firstAt, double letterSeconds) {
  double due = firstAt;
  for (size_t at = 0; at < text.size(); due += letterSeconds) {
    co_await WaitUntilTime(due);
    // Capped at the bytes left, so text cut off inside a character can't carry the index past the
    // end.
    const size_t length = std::min(Utf8Length(static_cast<unsigned char>(text[at])), text.size() - at);
    // The label is looked up again after each wait, since it may be gone by then.
    if (Label* shown = label.Get()) shown->text += text.substr(at, length);
    at += length;
  }
}

void CutSceneAnimatorHandlerScript::toSetObjectActive() {
  SetAllActive(objectToEnable, true);
}

void CutSceneAnimatorHandlerScript::toSetObjectDeactive() {
  SetAllActive(objToDisable, false);
}

// Disables first, so an object in both lists ends up active.
void CutSceneAnimatorHandlerScript::OnNextCutScene() {
  toSetObjectDeactive();
  toSetObjectActive();
}

void CutSceneAnimatorHandlerScript::TriggerMessage() {
  // The local path plays the voice from within its routine. The story path plays it from here only
  // when isPauseVO is set, after a delay.
  if (!isTriggerGenerically) {
    StartRoutine(TypeMessage());
    return;
  }
  if (isPauseVO) Invoke("TriggerVO", kPausedVoiceDelay);
  if (auto* story = FindObjectOfType<InitialStoryHandlerScript>())
    story->TriggerTyper(message, messageBox.Get());
  else
    Log::Warning("cut scene: " + gameObject().Path() +
                 " has a story caption but no InitialStoryHandlerScript");
}

Routine CutSceneAnimatorHandlerScript::TypeMessage() {
  const double start = Time::time();
  if (Label* label = messageBox.Get()) label->text.clear();
  co_await WaitUntilTime(start + kCaptionStart);
  TriggerVO();
  // Passes the planned start rather than the current time, so a late wake-up doesn't shift the
  // letters.
  co_await TypeCaptionLetters(messageBox, message, start + kCaptionStart, kCaptionLetter);
}

void CutSceneAnimatorHandlerScript::TriggerVO() {
  if (AudioSource* voice = source.Get()) voice->PlayOneShot(audioClip);
}

// Acts only on the call that brings temp to count: from 0 with a count of 3, the first two calls
// just add up, the third shows the fader and stops this object's animator, and later ones do
// nothing.
void CutSceneAnimatorHandlerScript::StopAnimatorAfterCount() {
  temp += 1;
  if (temp != count) return;
  if (fader) fader->SetActive(true);
  if (auto* own = gameObject().GetComponent<Animator>()) own->SetEnabled(false);
}

void CutSceneAnimatorHandlerScript::EnableTextAnimator() {
  if (Animator* text = animator.Get()) text->SetEnabled(true);
}

void CutSceneAnimatorHandlerScript::EnablingOtherAnimators() {
  for (const Ref<Animator>& other : otherAnimators)
    if (Animator* a = other.Get()) a->SetEnabled(true);
}

// Once t is 1, repeated calls can't request the scene again.
void CutSceneAnimatorHandlerScript::LoadLevel() {
  if (t != 0) return;
  if (SceneManager* scenes = SceneManager::CurrentOrNull()) scenes->LoadScene(nextSceneName);
  t = 1;
}

void CutSceneAnimatorHandlerScript::TriggerSfx() {
  if (AudioSource* effects = sfxSource.Get()) effects->PlayOneShot(sfx, voloume);
}

// Switches the scene's objects over before the level and helicopter handlers restore the player;
// either handler may be absent.
void CutSceneAnimatorHandlerScript::ReSetPlayerPos() {
  SetAllActive(objToDisableOnController, false);
  SetAllActive(objToEnableOnController, true);
  if (auto* level = FindObjectOfType<LevelHandlerScript>()) level->EnableControllerAfterCutScene();
  if (auto* heli = FindObjectOfType<HeliCutSceneHandler>()) heli->EnablePlayerData();
}

void CutSceneAnimatorHandlerScript::DisableMainCutScene() {
  if (CutSceneHolder) CutSceneHolder->SetActive(false);
}

}  // namespace tps
