#include "mission/MissionLink.h"

#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/reflect/TypeInfo.h"

namespace tps {

namespace {

Component* FindOfType(std::string_view typeName) {
  const TypeInfo* type = TypeInfo::Find(typeName);
  if (!type) return nullptr;
  World& world = World::Current();
  if (Component* live = world.FindObjectOfType(*type, false)) return live;
  return world.FindObjectOfType(*type, true);
}

}  // namespace

Component* MissionLink::Find(std::string_view typeName) {
  if (!World::CurrentOrNull()) return nullptr;
  if (Component* found = FindOfType(typeName)) return found;
  return FindOfType(std::string(typeName) + "StandIn");
}

bool MissionLink::Call(Component* target, std::string_view operation, const std::vector<Value>& arguments,
                       Value* result) {
  if (!target) return false;
  return World::Current().CallOperation(*target, operation, arguments, target->Describe(), result);
}

std::optional<int> MissionLink::GetInt(const Component* target, std::string_view field) {
  if (!target) return std::nullopt;
  const FieldInfo* info = target->Type().FindField(field);
  if (!info) return std::nullopt;
  Value v = info->get(*target);
  if (!v.Is<int>()) return std::nullopt;
  return v.As<int>();
}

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

GameObject* MissionLink::ObjectOf(const Value& value) {
  if (!value.Is<ObjectRefValue>()) return nullptr;
  Object* object = Object::Resolve(value.As<ObjectRefValue>().handle);
  if (auto* go = dynamic_cast<GameObject*>(object)) return go;
  if (auto* component = dynamic_cast<Component*>(object)) return &component->gameObject();
  return nullptr;
}

}  // namespace tps
