/*
 * Finds behaviours by the names of their operations or fields and calls or sets them through
 * reflection. Each search stops at the first match, so when several behaviours share a name, the
 * order of the world's list decides.
 */
#include "stores/SceneLinks.h"

#include "platform/core/Behaviour.h"
#include "platform/core/World.h"
#include "platform/services/Analytics.h"

namespace tps {

// Only the name and the number of arguments are matched here, not the argument types.
Component* SceneLinks::FindAnswering(std::string_view operation, int argumentCount) {
  for (Component* c : World::Current().FindObjectsOfType(Behaviour::StaticType()))
    if (c->Type().FindOperation(operation, argumentCount)) return c;
  return nullptr;
}

Component* SceneLinks::FindWithFlag(std::string_view field) {
  for (Component* c : World::Current().FindObjectsOfType(Behaviour::StaticType())) {
    const FieldInfo* info = c->Type().FindField(field);
    // A field of that name with another type is passed over and the search goes on.
    if (info && info->type.kind == ValueKind::Bool) return c;
  }
  return nullptr;
}

bool SceneLinks::CallOn(GameObject* object, std::string_view operation, const std::vector<Value>& arguments,
                        std::string_view context) {
  if (!object) return false;
  for (const auto& c : object->components())
    if (c->Type().FindOperation(operation, static_cast<int>(arguments.size())))
      return World::Current().CallOperation(*c, operation, arguments, context);
  return false;
}

bool SceneLinks::SetFlag(std::string_view field, bool value) {
  Component* c = FindWithFlag(field);
  if (!c) return false;
  std::string error;
  // The result is the setter's own, so false can also mean that the write failed. Its error text
  // is not passed on.
  return c->Type().FindField(field)->set(*c, Value(value), error);
}

void SceneLinks::StoreAnalytic(std::string_view text) {
  Analytics::ProgressionEvent(Analytics::Status::Start, text);
}

}  // namespace tps
