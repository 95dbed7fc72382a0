/*
 * Reaches behaviours by type name through reflection, so the HUD does not depend on their classes.
 * `Find` resolves a name to a component, and the other methods call an operation or change a field
 * on it, or fall back to the ad service.
 */
#include "hud/HudPeers.h"

#include "platform/core/World.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/services/AdService.h"

namespace tps {

Component* HudPeers::Find(std::string_view typeName) {
  const TypeInfo* type = TypeInfo::Find(typeName);
  World* world = World::CurrentOrNull();
  if (!type || !world) return nullptr;
  // The second search, which includes inactive objects, runs only when no active one is found.
  if (Component* live = world->FindObjectOfType(*type)) return live;
  return world->FindObjectOfType(*type, true);
}

bool HudPeers::Call(Component& target, std::string_view operation, const std::vector<Value>& arguments) {
  return World::Current().CallOperation(target, operation, arguments, "hud");
}

// Also returns false when the field is missing or is not an `int`, leaving the score as it was.
bool HudPeers::AddHeadshots(std::string_view controllerType, int amount) {
  Component* controller = Find(controllerType);
  if (!controller) return false;
  const FieldInfo* field = controller->Type().FindField("totalHeadshot");
  if (!field) return false;
  Value now = field->get(*controller);
  if (!now.Is<int>()) return false;
  std::string error;
  return field->set(*controller, Value(now.As<int>() + amount), error);
}

void HudPeers::ShowInterstitial(std::string_view controllerType, std::string_view wrapperType,
                                int placement) {
  if (Component* controller = Find(controllerType)) {
    // The result is ignored: once a controller exists, a failed call does not move on to the
    // wrapper or the service.
    Call(*controller, "TriggerAds", {Value(placement)});
    return;
  }
  if (Component* wrapper = Find(wrapperType)) {
    Call(*wrapper, "TriggerAdsByID", {Value(placement)});
    return;
  }
  AdService::ShowInterstitial(placement);
}

void HudPeers::ShowBanner(std::string_view wrapperType) {
  if (Component* wrapper = Find(wrapperType)) {
    Call(*wrapper, "ShowBanner", {});
    return;
  }
  if (AdService::IsPresent()) AdService::ShowBanner();
}

void HudPeers::RemoveBanner(std::string_view wrapperType) {
  if (Component* wrapper = Find(wrapperType)) {
    Call(*wrapper, "RemoveBanner", {});
    return;
  }
  if (AdService::IsPresent()) AdService::HideBanner();
}

}  // namespace tps
