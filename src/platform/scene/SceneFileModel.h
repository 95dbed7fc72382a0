#pragma once
// What a scene file says, checked and ready to build: one entry per object, in file order (parents first).
#include <map>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/Handle.h"
#include "platform/reflect/TypeInfo.h"

namespace tps {

/// A field value as read: plain, or a reference that becomes a handle once the objects exist.
struct ValueDecl {
  enum class Kind { Plain, ObjectRef, ComponentRef, TemplateRef, List };
  Kind kind = Kind::Plain;
  Value plain;                   // Plain (a null reference is a plain none)
  int object = -1;               // ObjectRef, ComponentRef: index of the target object
  int component = -1;            // ComponentRef: index of the component on it
  int templateRef = -1;          // TemplateRef: index into SceneFileModel::templateRefs
  std::vector<ValueDecl> items;  // List
};

/// A "template:NAME" reference, pointed at the loaded template before building.
struct TemplateRefDecl {
  std::string pointer;
  std::string name;
  const TypeInfo* component = nullptr;  // for component fields: the type they take
  const TypeInfo* exact = nullptr;      // "template:NAME:Type"
  Handle target;
};

struct FieldDecl {
  std::string pointer;
  const FieldInfo* field = nullptr;
  nlohmann::ordered_json raw;
  ValueDecl value;
};

struct ComponentDecl {
  std::string pointer;
  const TypeInfo* type = nullptr;  // null when the type is unknown (an error is reported)
  bool enabled = true;
  std::vector<FieldDecl> fields;
};

struct ObjectDecl {
  std::string pointer;
  std::string id;
  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  bool active = true;
  glm::vec3 position{0.f};
  glm::quat rotation{1.f, 0.f, 0.f, 0.f};
  glm::vec3 scale{1.f};
  int parent = -1;
  std::vector<ComponentDecl> components;
};

struct IdEntry {
  int object = -1;
  bool explicitId = false;
  bool ambiguous = false;  // two objects share this path of names and neither has an id
  std::string pointer;
};

struct SceneFileModel {
  std::vector<ObjectDecl> objects;
  std::map<std::string, IdEntry, std::less<>> ids;
  std::vector<TemplateRefDecl> templateRefs;
};

}  // namespace tps
