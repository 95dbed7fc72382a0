/*
 * Finds reflected types by name, and their fields and operations along the chain of bases.
 * Register fills one table shared by the whole program, which Find and All read. Searches for
 * members start at the type itself and climb until `base` is null, so a derived class's entry
 * hides one of the same name further up.
 */
#include "platform/reflect/TypeInfo.h"

#include <cassert>
#include <map>

namespace tps {
namespace {

struct TypeTable {
  // std::less<> lets Find search with a string_view without building a std::string.
  std::map<std::string, const TypeInfo*, std::less<>> byName;
  std::vector<const TypeInfo*> all;
};

TypeTable& Types() {
  // Created on first use, so it is ready for registrars that run during static initialization, in
  // whatever order the files come.
  static TypeTable table;
  return table;
}

const char* KindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::None: return "nothing";
    case ValueKind::Bool: return "bool";
    case ValueKind::Int: return "int";
    case ValueKind::Float: return "float";
    case ValueKind::String: return "string";
    case ValueKind::Vec2: return "vector2";
    case ValueKind::Vec3: return "vector3";
    case ValueKind::Color: return "colour";
    case ValueKind::GameObject: return "reference to a game object";
    case ValueKind::Component: return "reference to a component";
    case ValueKind::List: return "list";
  }
  return "?";
}

}  // namespace

std::string FieldType::Describe() const {
  if (kind == ValueKind::List) return "list of " + Element().Describe();
  if (kind == ValueKind::Component && component) return "reference to a " + component->name;
  return KindName(kind);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  for (const TypeInfo* t = this; t; t = t->base)
    if (t == &other) return true;
  return false;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const FieldInfo& f : t->fields)
      if (f.name == fieldName) return &f;
  return nullptr;
}

// A negative count accepts the first operation of that name. Otherwise one with the wrong number
// of parameters is passed over and the search goes on, into the bases too.
const OperationInfo* TypeInfo::FindOperation(std::string_view operationName, int argumentCount) const {
  for (const TypeInfo* t = this; t; t = t->base)
    for (const OperationInfo& op : t->operations)
      if (op.name == operationName &&
          (argumentCount < 0 || static_cast<int>(op.parameters.size()) == argumentCount))
        return &op;
  return nullptr;
}

std::vector<const FieldInfo*> TypeInfo::AllFields() const {
  std::vector<const TypeInfo*> chain;
  // Inserting at the front puts the root first, so inherited fields come before a type's own. A
  // name declared at two levels is listed twice.
  for (const TypeInfo* t = this; t; t = t->base) chain.insert(chain.begin(), t);
  std::vector<const FieldInfo*> result;
  for (const TypeInfo* t : chain)
    for (const FieldInfo& f : t->fields) result.push_back(&f);
  return result;
}

const TypeInfo* TypeInfo::Find(std::string_view typeName) {
  auto& byName = Types().byName;
  auto it = byName.find(typeName);
  return it == byName.end() ? nullptr : it->second;
}

const std::vector<const TypeInfo*>& TypeInfo::All() { return Types().all; }

void TypeInfo::Register(const TypeInfo& type) {
  // Registering the same type again changes nothing. When two types share a name and asserts are
  // compiled out, the first keeps it and the second enters neither container.
  auto [it, inserted] = Types().byName.emplace(type.name, &type);
  assert((inserted || it->second == &type) && "two component types share one name");
  if (inserted) Types().all.push_back(&type);
}

}  // namespace tps
