/*
 * Puts a passing message on screen: the static calls log it and hand it to a toast found in the
 * world, which sets a deadline that Update polls each frame.
 */
#include "platform/ui/Toast.h"

#include "platform/core/World.h"
#include "platform/device/Device.h"
#include "platform/device/Log.h"
#include "platform/reflect/Reflect.h"
#include "platform/time/Time.h"
#include "platform/ui/Label.h"

namespace tps {

TPS_REFLECT(Toast, Behaviour) {
  type.Field("panel", &Toast::panel).Field("label", &Toast::label).Field("seconds", &Toast::seconds);
  type.Operation("ShowText", &Toast::ShowText);
}

void Toast::Show(std::string_view text) {
  Log::Info("toast: " + std::string(text));
  // Logging comes first, so a message sent while no world exists still reaches the log.
  if (World::CurrentOrNull() == nullptr) return;
  if (Toast* toast = FindObjectOfType<Toast>(true)) toast->ShowText(text);
}

void Toast::OpenLink(std::string_view link) {
  if (Device::OpenURL(link))
    Show("Opening the page in your browser");
  else
    Show("No browser could open the page: " + std::string(link));
}

void Toast::ShowText(std::string_view text) {
  if (Label* shown = label.Get()) shown->text = std::string(text);
  if (GameObject* box = panel.Get()) box->SetActive(true);
  // Overwrites any earlier deadline: with 2.5 seconds, texts at 10.0 and 11.0 hide the panel at
  // 13.5, not 12.5.
  hideAt_ = Time::realtimeSinceStartup() + seconds;
}

void Toast::Update() {
  GameObject* box = panel.Get();
  if (box && box->activeSelf() && Time::realtimeSinceStartup() >= hideAt_) box->SetActive(false);
}

}  // namespace tps
