/*
 * Offers the mission's requests to screens, ads, analytics and the clock on top of shared
 * name-based links. Each request asks its link for the current component, then calls an operation
 * or reads a field on it. Ads and analytics fall back to the platform service when no wrapper is
 * found, while the screen and clock requests give an error line, null, false or an empty string.
 */
#include "mission/MissionLinks.h"

#include "platform/core/GameObject.h"
#include "platform/device/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/services/AdService.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Label.h"

namespace tps {

// The link is created on first use and shared by all callers, so a UseType on the returned
// reference changes the type that later requests look for.
NamedBehaviourLink& MissionLinks::ScreensManager() {
  static NamedBehaviourLink link("UIManagerScript");
  return link;
}

NamedBehaviourLink& MissionLinks::AdsWrapper() {
  static NamedBehaviourLink link("AdsWrapperScript");
  return link;
}

NamedBehaviourLink& MissionLinks::MissionClock() {
  static NamedBehaviourLink link("TimeCalculatorScript");
  return link;
}

NamedBehaviourLink& MissionLinks::EnemyHandler() {
  static NamedBehaviourLink link("TPS_EnemyHandlerScript");
  return link;
}

void MissionLinks::TriggerScreen(int screenID, float realSeconds) {
  Component* manager = ScreensManager().Find();
  // The null check has to come first because Call takes the component by reference.
  if (!manager) {
    Log::Error("mission: no " + ScreensManager().typeName() + " in the scene; screen " +
               std::to_string(screenID) + " cannot be shown");
    return;
  }
  NamedBehaviourLink::Call(*manager, "TriggerScreen", {Value(screenID), Value(realSeconds)});
}

GameObject* MissionLinks::Screen(int screenID) {
  Component* manager = ScreensManager().Find();
  if (!manager || screenID < 0) return nullptr;
  Value screens = NamedBehaviourLink::Get(*manager, "Screens");
  if (!screens.Is<Value::List>()) return nullptr;
  // Refers to storage inside `screens`, so that local must outlive the lookup below.
  const Value::List& list = screens.As<Value::List>();
  if (static_cast<size_t>(screenID) >= list.size()) return nullptr;
  return NamedBehaviourLink::AsObject(list[static_cast<size_t>(screenID)]);
}

bool MissionLinks::IsGamePause() {
  Component* manager = ScreensManager().Find();
  if (!manager) return false;
  Value pause = NamedBehaviourLink::Get(*manager, "isGamePause");
  // A missing field or one that is not a bool counts as not paused.
  return pause.Is<bool>() && pause.As<bool>();
}

void MissionLinks::ShowInterstitial(int placement) {
  if (Component* wrapper = AdsWrapper().Find()) {
    NamedBehaviourLink::Call(*wrapper, "TriggerAdsByID", {Value(placement)});
    return;
  }
  AdService::ShowInterstitial(placement);
}

void MissionLinks::StoreAnalytic(std::string_view text) {
  if (Component* wrapper = AdsWrapper().Find()) {
    NamedBehaviourLink::Call(*wrapper, "StoreAnalytic", {Value(std::string(text))});
    return;
  }
  Analytics::ProgressionEvent(Analytics::Status::Start, text);
}

std::string MissionLinks::MissionTime() {
  Component* clock = MissionClock().Find();
  if (!clock) return {};
  // AsComponent returns null for anything but a component reference, and the cast then rejects
  // components that are not labels.
  auto* label =
      dynamic_cast<Label*>(NamedBehaviourLink::AsComponent(NamedBehaviourLink::Get(*clock, "timerText")));
  return label ? label->text : std::string{};
}

}  // namespace tps
