/*
 * Finds a behaviour by a replaceable type name and reaches its operations and fields through
 * reflection. Only the name is stored: type, world and component are looked up on each search, so
 * a link can outlive a scene. The call and read helpers are static and work on whichever component
 * the caller passes in.
 */
#include "mission/NamedBehaviourLink.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/reflect/TypeInfo.h"

namespace tps {

NamedBehaviourLink::NamedBehaviourLink(std::string typeName) : defaultName_(typeName), typeName_(typeName) {}

// The construction name is kept apart and never overwritten, so an empty argument can restore it
// after several changes.
void NamedBehaviourLink::UseType(std::string_view typeName) {
  typeName_ = typeName.empty() ? defaultName_ : std::string(typeName);
}

const TypeInfo* NamedBehaviourLink::Type() const {
  return TypeInfo::Find(typeName_);
}

Component* NamedBehaviourLink::Find() const {
  const TypeInfo* type = Type();
  World* world = World::CurrentOrNull();
  if (!type || !world) return nullptr;
  // An active behaviour is preferred; the second search also takes inactive ones.
  if (Component* live = world->FindObjectOfType(*type)) return live;
  return world->FindObjectOfType(*type, true);
}

bool NamedBehaviourLink::Call(Component& target, std::string_view operation,
                              const std::vector<Value>& arguments, Value* result) {
  return World::Current().CallOperation(target, operation, arguments, "mission", result);
}

Value NamedBehaviourLink::Get(const Component& target, std::string_view field) {
  const FieldInfo* info = target.Type().FindField(field);
  return info ? info->get(target) : Value{};
}

GameObject* NamedBehaviourLink::AsObject(const Value& value) {
  if (!value.Is<ObjectRefValue>()) return nullptr;
  Object* object = Object::Resolve(value.As<ObjectRefValue>().handle);
  if (auto* go = dynamic_cast<GameObject*>(object)) return go;
  if (auto* component = dynamic_cast<Component*>(object)) return &component->gameObject();
  return nullptr;
}

// Unlike AsObject, a reference to a game object gives null here, as no component is picked from
// it.
Component* NamedBehaviourLink::AsComponent(const Value& value) {
  if (!value.Is<ObjectRefValue>()) return nullptr;
  return dynamic_cast<Component*>(Object::Resolve(value.As<ObjectRefValue>().handle));
}

}  // namespace tps
