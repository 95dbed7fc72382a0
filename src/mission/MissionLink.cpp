/*
 * Lets mission code use components it knows only by type name. A lookup turns a name into a
 * component, and the call and field helpers then work on that pointer through its reflection data.
 * Most failures come back as null, false or an empty value, so lookups can be nested straight into
 * calls without checks between them. The screen, ad, analytics and clock helpers at the end are
 * built from these pieces and search afresh on every use.
 */
#include "mission/MissionLink.h"

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/services/AdService.h"
#include "platform/services/Analytics.h"
#include "platform/ui/Label.h"

namespace tps {

namespace {

constexpr std::string_view kStandInSuffix = "StandIn";

// Two passes make an active object win over an inactive one; the second pass, with true, also
// accepts inactive objects. World::Current() is used unchecked, so the caller has to make sure a
// world exists.
Component* FindOfType(std::string_view typeName) {
  const TypeInfo* type = TypeInfo::Find(typeName);
  if (!type) return nullptr;
  World& world = World::Current();
  if (Component* live = world.FindObjectOfType(*type, false)) return live;
  return world.FindObjectOfType(*type, true);
}

// A single search that includes inactive children, with no preference pass for active ones.
Component* FindOfTypeIn(GameObject& object, std::string_view typeName) {
  const TypeInfo* type = TypeInfo::Find(typeName);
  return type ? object.GetComponentInChildren(*type, true) : nullptr;
}

}  // namespace

Component* MissionLink::Find(std::string_view typeName) {
  if (!World::CurrentOrNull()) return nullptr;
  if (Component* found = FindOfType(typeName)) return found;
  return FindOfType(std::string(typeName).append(kStandInSuffix));
}

Component* MissionLink::FindIn(GameObject& object, std::string_view typeName) {
  if (Component* found = FindOfTypeIn(object, typeName)) return found;
  return FindOfTypeIn(object, std::string(typeName).append(kStandInSuffix));
}

bool MissionLink::Call(Component* target, std::string_view operation, const std::vector<Value>& arguments,
                       Value* result) {
  if (!target) return false;
  return World::Current().CallOperation(*target, operation, arguments, target->Describe(), result);
}

// A null target and an unknown field both give an empty Value, which fails the type tests made by
// the callers.
Value MissionLink::Get(const Component* target, std::string_view field) {
  const FieldInfo* info = target ? target->Type().FindField(field) : nullptr;
  return info ? info->get(*target) : Value{};
}

// No conversion is made: a field holding a float or bool gives nullopt, just like a missing one.
std::optional<int> MissionLink::GetInt(const Component* target, std::string_view field) {
  Value v = Get(target, field);
  if (!v.Is<int>()) return std::nullopt;
  return v.As<int>();
}

// A null target fails silently, while a failed write on an existing component is logged, with the
// setter's message if it gave one.
bool MissionLink::SetInt(Component* target, std::string_view field, int value) {
  if (!target) return false;
  const FieldInfo* info = target->Type().FindField(field);
  std::string error;
  if (!info || !info->set(*target, Value(value), error)) {
    Log::Error(target->Describe() + ": cannot write " + std::string(field) +
               (error.empty() ? " (no such field)" : ": " + error));
    return false;
  }
  return true;
}

// A reference may name a game object or a component; a component is mapped to the object it sits
// on. If the handle resolves to null, both casts give null.
GameObject* MissionLink::ObjectOf(const Value& value) {
  if (!value.Is<ObjectRefValue>()) return nullptr;
  Object* object = Object::Resolve(value.As<ObjectRefValue>().handle);
  if (auto* go = dynamic_cast<GameObject*>(object)) return go;
  if (auto* component = dynamic_cast<Component*>(object)) return &component->gameObject();
  return nullptr;
}

Component* MissionLink::ComponentOf(const Value& value) {
  if (!value.Is<ObjectRefValue>()) return nullptr;
  return dynamic_cast<Component*>(Object::Resolve(value.As<ObjectRefValue>().handle));
}

void MissionLink::TriggerScreen(int screenID, float realSeconds) {
  Component* manager = Find(kScreensManager);
  if (!manager) {
    Log::Error("mission: no " + std::string(kScreensManager) + " in the scene; screen " +
               std::to_string(screenID) + " cannot be shown");
    return;
  }
  Call(manager, "TriggerScreen", {Value(screenID), Value(realSeconds)});
}

GameObject* MissionLink::Screen(int screenID) {
  Value screens = Get(Find(kScreensManager), "Screens");
  if (screenID < 0 || !screens.Is<Value::List>()) return nullptr;
  // This reference points into the local `screens` value, which must stay alive until the element
  // is read. A list of 3 accepts IDs 0 to 2.
  const Value::List& list = screens.As<Value::List>();
  if (static_cast<size_t>(screenID) >= list.size()) return nullptr;
  return ObjectOf(list[static_cast<size_t>(screenID)]);
}

bool MissionLink::IsGamePause() {
  Value pause = Get(Find(kScreensManager), "isGamePause");
  return pause.Is<bool>() && pause.As<bool>();
}

void MissionLink::ShowInterstitial(int placement) {
  // Once a wrapper is found the service is not used as well, even if the call fails, because its
  // result is ignored.
  if (Component* wrapper = Find(kAdsWrapper)) {
    Call(wrapper, "TriggerAdsByID", {Value(placement)});
    return;
  }
  AdService::ShowInterstitial(placement);
}

void MissionLink::StoreAnalytic(std::string_view text) {
  if (Component* wrapper = Find(kAdsWrapper)) {
    Call(wrapper, "StoreAnalytic", {Value(std::string(text))});
    return;
  }
  Analytics::ProgressionEvent(Analytics::Status::Start, text);
}

std::string MissionLink::MissionTime() {
  // The field has to refer to the Label component itself; a reference to its game object fails the
  // cast and gives an empty string.
  auto* label = dynamic_cast<Label*>(ComponentOf(Get(Find(kMissionClock), "timerText")));
  return label ? label->text : std::string{};
}

}  // namespace tps
