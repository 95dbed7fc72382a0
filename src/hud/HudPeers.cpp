#include "hud/HudPeers.h"

#include "platform/core/World.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/services/AdService.h"

namespace tps {
namespace {

constexpr std::string_view kMissionController = "GameManagerScript";
constexpr std::string_view kAdsWrapper = "AdsWrapperScript";

std::string& MissionControllerType() {
  static std::string name(kMissionController);
  return name;
}

std::string& AdsWrapperType() {
  static std::string name(kAdsWrapper);
  return name;
}

}  // namespace

Component* HudPeers::FindByName(const std::string& typeName) {
  const TypeInfo* type = TypeInfo::Find(typeName);
  World* world = World::CurrentOrNull();
  if (!type || !world) return nullptr;
  if (Component* live = world->FindObjectOfType(*type)) return live;
  return world->FindObjectOfType(*type, true);
}

bool HudPeers::Call(Component& target, std::string_view operation, const std::vector<Value>& arguments) {
  return World::Current().CallOperation(target, operation, arguments, "hud");
}

Component* HudPeers::MissionController() {
  return FindByName(MissionControllerType());
}

Component* HudPeers::AdsWrapper() {
  return FindByName(AdsWrapperType());
}

void HudPeers::UseMissionControllerType(std::string_view typeName) {
  MissionControllerType() = typeName.empty() ? std::string(kMissionController) : std::string(typeName);
}

void HudPeers::UseAdsWrapperType(std::string_view typeName) {
  AdsWrapperType() = typeName.empty() ? std::string(kAdsWrapper) : std::string(typeName);
}

bool HudPeers::AddHeadshots(int amount) {
  Component* controller = MissionController();
  if (!controller) return false;
  const FieldInfo* field = controller->Type().FindField("totalHeadshot");
  if (!field) return false;
  Value now = field->get(*controller);
  if (!now.Is<int>()) return false;
  std::string error;
  return field->set(*controller, Value(now.As<int>() + amount), error);
}

void HudPeers::ShowInterstitial(int placement) {
  if (Component* controller = MissionController()) {
    Call(*controller, "TriggerAds", {Value(placement)});
    return;
  }
  if (Component* wrapper = AdsWrapper()) {
    Call(*wrapper, "TriggerAdsByID", {Value(placement)});
    return;
  }
  AdService::ShowInterstitial(placement);
}

void HudPeers::ShowBanner() {
  if (Component* wrapper = AdsWrapper()) {
    Call(*wrapper, "ShowBanner", {});
    return;
  }
  if (AdService::IsPresent()) AdService::ShowBanner();
}

void HudPeers::RemoveBanner() {
  if (Component* wrapper = AdsWrapper()) {
    Call(*wrapper, "RemoveBanner", {});
    return;
  }
  if (AdService::IsPresent()) AdService::HideBanner();
}

}  // namespace tps
