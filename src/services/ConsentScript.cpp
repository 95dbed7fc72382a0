/*
 * Shows the opening question or skips it, then moves on to nextSceneIndex. Start picks the path
 * from the saved flag, and both answers share the same last two steps, hiding the dialog and
 * loading the scene. The saved flag is all that sets Yes apart from No.
 */
#include "services/ConsentScript.h"

#include "core/SaveKeys.h"
#include "platform/device/Device.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/AdService.h"
#include "platform/services/Analytics.h"
#include "platform/store/Prefs.h"
#include "platform/ui/Toast.h"

namespace tps {

TPS_REFLECT(ConsentScript, Behaviour) {
  type.Field("nextSceneIndex", &ConsentScript::nextSceneIndex)
      .Field("PrivacyPolicyLink", &ConsentScript::PrivacyPolicyLink)
      .Field("TermConditionsLink", &ConsentScript::TermConditionsLink)
      .Field("dialog", &ConsentScript::dialog);
  type.Operation("Yes", &ConsentScript::Yes)
      .Operation("No", &ConsentScript::No)
      .Operation("openPrivacyPolicy", &ConsentScript::openPrivacyPolicy)
      .Operation("openTermPolicy", &ConsentScript::openTermPolicy);
}

void ConsentScript::Start() {
  // Consent is always granted to the ad networks; the answer only decides whether the dialog returns.
  AdService::Initialize(true);
  const auto& children = gameObject().children();
  // Replaces whatever value the reflected field held; an object without children leaves dialog
  // null, and then nothing is shown.
  dialog = children.empty() ? nullptr : children.front().get();
  // Despite its name, a non-zero flag means Yes was pressed earlier. No() serves as the shortcut
  // here because it moves on without writing anything.
  if (Prefs().GetInt(keys::kIsFirstTime) != 0)
    No();
  else if (dialog)
    dialog->SetActive(true);
  Analytics::Initialize();
}

void ConsentScript::Yes() {
  Prefs().SetInt(keys::kIsFirstTime, 1);
  HideDialog();
  LoadNextScene();
}

void ConsentScript::No() {
  HideDialog();
  LoadNextScene();
}

void ConsentScript::openPrivacyPolicy() {
  Toast::OpenLink(PrivacyPolicyLink);
}

void ConsentScript::openTermPolicy() {
  Toast::OpenLink(TermConditionsLink);
}

void ConsentScript::LoadNextScene() {
  if (SceneManager* scenes = SceneManager::CurrentOrNull()) scenes->LoadScene(nextSceneIndex);
}

void ConsentScript::HideDialog() {
  if (dialog) dialog->SetActive(false);
}

}  // namespace tps
