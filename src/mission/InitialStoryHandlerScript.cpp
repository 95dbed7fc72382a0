/*
 * In a scene flagged `isMMScene`, either switches the story objects on or goes straight to the
 * next scene, depending on a saved value; skipping leaves through the same `LoadNext`. Caption
 * typing is independent of that choice and runs as a routine.
 */
#include "mission/InitialStoryHandlerScript.h"

#include "core/SaveKeys.h"
#include "mission/CutSceneAnimatorHandlerScript.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"

namespace tps {

TPS_REFLECT(InitialStoryHandlerScript, Behaviour) {
  using S = InitialStoryHandlerScript;
  type.Field("initialStoryData", &S::initialStoryData)
      .Field("loadingScreen", &S::loadingScreen)
      .Field("sceneName", &S::sceneName)
      .Field("isMMScene", &S::isMMScene);
  type.Operation("skip_fn", &S::skip_fn).Operation("TriggerTyper", &S::TriggerTyper);
}

void InitialStoryHandlerScript::OnEnable() {
  if (!isMMScene) return;
  if (Prefs().GetInt(keys::kInitialStoryData) != 0) {
    LoadNext();
    return;
  }
  for (const GameObjectRef& object : initialStoryData)
    if (object) object->SetActive(true);
}

void InitialStoryHandlerScript::skip_fn() {
  LoadNext();
  Log::Info("Skiped");
}

void InitialStoryHandlerScript::TriggerTyper(std::string message, Label* messageBox) {
  StartRoutine(Type(messageBox, std::move(message)));
}

void InitialStoryHandlerScript::LoadNext() {
  if (loadingScreen) loadingScreen->SetActive(true);
  if (SceneManager* scenes = SceneManager::CurrentOrNull()) scenes->LoadScene(sceneName);
}

// Takes the label as a `Ref` and the text by value, since the routine goes on after `TriggerTyper`
// has returned.
Routine InitialStoryHandlerScript::Type(Ref<Label> label, std::string message) {
  const double start = Time::time();
  co_await WaitUntilTime(start + kCaptionStart);
  if (Label* shown = label.Get()) shown->text.clear();
  // Letters are timed from the planned start, not from when the wait really ended: begun at time
  // 10, they count from 11.2.
  co_await TypeCaptionLetters(label, std::move(message), start + kCaptionStart, kCaptionLetter);
}

}  // namespace tps
