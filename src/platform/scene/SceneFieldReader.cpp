/*
 * Turns the JSON of a component field into a ValueDecl, guided by the field's declared type, and
 * reports each problem through the error sink with its JSON pointer. References are kept as
 * indices into the file model, because the objects do not exist while the file is read. The
 * model's ids and object declarations must therefore be filled before fields are read. Once the
 * objects are made and the templates resolved, ToValue exchanges the indices for handles. The
 * static helpers need no model.
 */
#include "platform/scene/SceneFieldReader.h"

#include "platform/scene/JsonText.h"

#include <cassert>
#include <cfloat>
#include <climits>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/scene/SceneNames.h"

namespace tps {
namespace {

constexpr std::string_view kTemplatePrefix = "template:";

std::string Quoted(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

// Ends a Mismatch message with the form to write; a kind that no file can express falls through to
// the last line.
const char* Hint(const FieldType& type) {
  switch (type.kind) {
    case ValueKind::Bool:
      return "write true or false";
    case ValueKind::Int:
      return "write a whole number";
    case ValueKind::Float:
      return "write a number";
    case ValueKind::String:
      return "write a string in quotes";
    case ValueKind::Vec2:
      return "write [x, y]";
    case ValueKind::Vec3:
      return "write [x, y, z]";
    case ValueKind::Color:
      return "write [r, g, b], [r, g, b, a], \"#rrggbb\" or \"#rrggbbaa\"";
    case ValueKind::GameObject:
      return "write \"#id\", \"template:NAME\" or null";
    case ValueKind::Component:
      return "write \"#id\", \"#id:Type\", \"template:NAME\" or null";
    case ValueKind::List:
      return "write a JSON array";
    case ValueKind::None:
      break;
  }
  return "this field cannot be set from a file";
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Leaves `out` untouched on failure. Alpha starts at 1, so three numbers or six hex digits give an
// opaque colour.
bool ReadColor(const nlohmann::ordered_json& j, Color& out) {
  float v[4] = {1, 1, 1, 1};
  if (j.is_array()) {
    if (j.size() != 3 && j.size() != 4) return false;
    if (!SceneFieldReader::ReadFloats(j, j.size(), v)) return false;
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
  if (!j.is_string()) return false;
  const std::string& s = j.get_ref<const std::string&>();
  if (!s.starts_with('#') || (s.size() != 7 && s.size() != 9)) return false;
  // Starts after '#' and takes two digits a channel: "#ff8000" gives 255/255 = 1, 128/255, about
  // 0.502, and 0. The size check above makes s[i + 1] valid.
  for (size_t i = 1, channel = 0; i < s.size(); i += 2, ++channel) {
    int high = HexDigit(s[i]), low = HexDigit(s[i + 1]);
    if (high < 0 || low < 0) return false;
    v[channel] = static_cast<float>(high * 16 + low) / 255.f;
  }
  out = {v[0], v[1], v[2], v[3]};
  return true;
}

// The component an object declaration would have: the first that fits `base`, or the first of exactly
// `exact`.
int FindComponent(const ObjectDecl& object, const TypeInfo& base, const TypeInfo* exact) {
  // Declarations without a known type are skipped but still counted, so the result indexes the
  // object's full component list, as ToValue needs.
  for (size_t i = 0; i < object.components.size(); ++i) {
    const TypeInfo* t = object.components[i].type;
    if (t && (exact ? t == exact : t->IsA(base))) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

// The result can be ignored because a failure has already gone to the error sink.
void SceneFieldReader::Read(FieldDecl& field) {
  ReadValue(field.raw, field.field->type, field.pointer, field.value);
}

// Calls itself for list elements. False means the problem has been reported, so callers add no
// message of their own.
bool SceneFieldReader::ReadValue(const Json& j, const FieldType& type, const std::string& pointer,
                                 ValueDecl& out) {
  switch (type.kind) {
    case ValueKind::Bool:
      if (!j.is_boolean()) return Mismatch(j, type, pointer);
      out.plain = j.get<bool>();
      return true;
    case ValueKind::Int: {
      int v = 0;
      if (!ReadInt(j, v)) return Mismatch(j, type, pointer);
      out.plain = v;
      return true;
    }
    case ValueKind::Float: {
      float v = 0;
      if (!ReadFloat(j, v)) return Mismatch(j, type, pointer);
      out.plain = v;
      return true;
    }
    case ValueKind::String:
      if (!j.is_string()) return Mismatch(j, type, pointer);
      out.plain = j.get<std::string>();
      return true;
    case ValueKind::Vec2: {
      float v[2];
      if (!ReadFloats(j, 2, v)) return Mismatch(j, type, pointer);
      out.plain = glm::vec2(v[0], v[1]);
      return true;
    }
    case ValueKind::Vec3: {
      float v[3];
      if (!ReadFloats(j, 3, v)) return Mismatch(j, type, pointer);
      out.plain = glm::vec3(v[0], v[1], v[2]);
      return true;
    }
    case ValueKind::Color: {
      Color c;
      if (!ReadColor(j, c)) return Mismatch(j, type, pointer);
      out.plain = c;
      return true;
    }
    case ValueKind::GameObject:
    case ValueKind::Component:
      return ReadReference(j, type, pointer, out);
    case ValueKind::List: {
      if (!j.is_array()) return Mismatch(j, type, pointer);
      out.kind = ValueDecl::Kind::List;
      bool ok = true;
      for (size_t i = 0; i < j.size(); ++i) {
        ValueDecl item;
        // ReadValue stands before `&& ok` so that it runs even after an earlier item failed; the
        // other way round, only the first bad item would be reported. The item's index extends the
        // pointer, as in "/2" for the third.
        ok = ReadValue(j[i], type.Element(), pointer + "/" + std::to_string(i), item) && ok;
        out.items.push_back(std::move(item));
      }
      return ok;
    }
    case ValueKind::None:
      break;
  }
  return Mismatch(j, type, pointer);
}

// Accepts null, "template:..." and "#..." in that order. The target is checked against the
// declarations here, so a wrong id or component type is reported at the field that wrote it.
bool SceneFieldReader::ReadReference(const Json& j, const FieldType& type, const std::string& pointer,
                                     ValueDecl& out) {
  if (j.is_null()) return true;  // a plain none
  if (!j.is_string()) return Mismatch(j, type, pointer);
  std::string_view text = j.get_ref<const std::string&>();
  if (text.starts_with(kTemplatePrefix))
    return ReadTemplateReference(text.substr(kTemplatePrefix.size()), type, pointer, out);
  if (!text.starts_with('#') || text.size() == 1) return Mismatch(j, type, pointer);
  std::string_view id = text.substr(1);
  std::string_view typeName;
  // An id may hold ':' itself, so the whole text is tried as an id first.
  if (!spec_.ids.contains(id)) {
    // Splits at the last ':' and only if the left part is a known id or the right part a known
    // type. "#a:b:Light" becomes id "a:b" and type "Light" when "a:b" is known. If neither part is
    // known, the text stays whole and the error quotes all of it.
    size_t colon = id.rfind(':');
    if (colon != std::string_view::npos &&
        (spec_.ids.contains(id.substr(0, colon)) || TypeInfo::Find(id.substr(colon + 1)))) {
      typeName = id.substr(colon + 1);
      id = id.substr(0, colon);
    }
  }
  int object = FindObject(id, pointer);
  if (object < 0) return false;
  if (type.kind == ValueKind::GameObject) {
    if (!typeName.empty()) {
      error_(pointer, "a game-object reference names no component (write \"#" + std::string(id) + "\")");
      return false;
    }
    out.kind = ValueDecl::Kind::ObjectRef;
    out.object = object;
    return true;
  }
  assert(type.component && "a component reference field without its component type");
  // Null means that no type was written, and then a component of a derived type fits too; a
  // written type must match exactly.
  const TypeInfo* exact = nullptr;
  if (!typeName.empty()) {
    exact = TypeInfo::Find(typeName);
    if (!exact) {
      error_(pointer, "unknown component type " + Quoted(typeName) + SuggestType(typeName, type.component));
      return false;
    }
    // A registered type can still be wrong for this field, so it is checked before the object is
    // searched.
    if (!exact->IsA(*type.component)) {
      error_(pointer, exact->name + " is not a " + type.component->name + " (the field takes a " +
                          type.component->name + ")");
      return false;
    }
  }
  // When several components fit, the first declared one is taken.
  int component = FindComponent(spec_.objects[object], *type.component, exact);
  if (component < 0) {
    const std::string& wanted = exact ? exact->name : type.component->name;
    error_(pointer,
           "object " + Quoted(id) + " has no " + wanted + " (add one to it, or point at another object)");
    return false;
  }
  out.kind = ValueDecl::Kind::ComponentRef;
  out.object = object;
  out.component = component;
  return true;
}

// Only the spelling and the types are checked here. Whether the template exists, and has the
// component, is settled when SceneFile resolves the recorded entry.
bool SceneFieldReader::ReadTemplateReference(std::string_view text, const FieldType& type,
                                             const std::string& pointer, ValueDecl& out) {
  TemplateRefDecl ref;
  ref.pointer = pointer;
  // With no ':' the position is npos, and substr(0, npos) takes the whole text as the name.
  size_t colon = text.find(':');
  ref.name = std::string(text.substr(0, colon));
  if (!IsSafeAssetName(ref.name)) {
    error_(pointer, "bad template name " + Quoted(ref.name) +
                        " (template names use letters, digits, spaces, '_', '.' and '-', never \"..\")");
    return false;
  }
  if (colon != std::string_view::npos) {
    std::string_view typeName = text.substr(colon + 1);
    if (type.kind == ValueKind::GameObject) {
      error_(pointer, "a game-object reference names no component (write \"template:" + ref.name + "\")");
      return false;
    }
    ref.exact = TypeInfo::Find(typeName);
    if (!ref.exact) {
      error_(pointer, "unknown component type " + Quoted(typeName) + SuggestType(typeName, type.component));
      return false;
    }
    if (!ref.exact->IsA(*type.component)) {
      error_(pointer, ref.exact->name + " is not a " + type.component->name + " (the field takes a " +
                          type.component->name + ")");
      return false;
    }
  }
  // Stays null for a game-object field, which tells ResolveTemplates to target the template's root
  // object itself.
  if (type.kind == ValueKind::Component) ref.component = type.component;
  out.kind = ValueDecl::Kind::TemplateRef;
  // The index is the size before the push: with two entries recorded, this one becomes number 2.
  // Each use gets its own entry, even for a repeated name, so errors point at the right field.
  out.templateRef = static_cast<int>(spec_.templateRefs.size());
  spec_.templateRefs.push_back(std::move(ref));
  return true;
}

int SceneFieldReader::FindObject(std::string_view id, const std::string& pointer) {
  auto it = spec_.ids.find(id);
  if (it == spec_.ids.end()) {
    std::vector<std::string> ids;
    // Gathered only on failure, to offer a close match.
    for (auto& [known, entry] : spec_.ids) ids.push_back(known);
    std::string hint = DidYouMean(id, ids);
    error_(pointer, "no object has the id " + Quoted(id) +
                        (hint.empty() ? " (give the target that \"id\", or fix the reference)" : hint));
    return -1;
  }
  // An ambiguous entry is refused, since picking one of the objects would bind the field to a
  // target the file did not single out.
  if (it->second.ambiguous) {
    error_(pointer, "more than one object has the path " + Quoted(id) + " (give the target its own \"id\")");
    return -1;
  }
  return it->second.object;
}

// Returns false every time, so a reader can report and fail in one statement.
bool SceneFieldReader::Mismatch(const Json& j, const FieldType& type, const std::string& pointer) {
  error_(pointer, "expected " + type.Describe() + ", got " + Shown(j) + " (" + Hint(type) + ")");
  return false;
}

// `objects` and `components` must be in declaration order and complete, because the stored indices
// are used on them unchecked. Template targets must have been filled in by then.
Value SceneFieldReader::ToValue(const ValueDecl& declaration, const SceneFileModel& file,
                                const std::vector<GameObject*>& objects,
                                const std::vector<std::vector<Component*>>& components) {
  switch (declaration.kind) {
    case ValueDecl::Kind::Plain:
      return declaration.plain;
    case ValueDecl::Kind::ObjectRef:
      return ObjectRefValue{objects[declaration.object]->GetHandle()};
    case ValueDecl::Kind::ComponentRef:
      return ObjectRefValue{components[declaration.object][declaration.component]->GetHandle()};
    case ValueDecl::Kind::TemplateRef:
      return ObjectRefValue{file.templateRefs[declaration.templateRef].target};
    case ValueDecl::Kind::List: {
      Value::List list;
      list.reserve(declaration.items.size());
      for (const ValueDecl& item : declaration.items)
        list.push_back(ToValue(item, file, objects, components));
      return list;
    }
  }
  return {};
}

bool SceneFieldReader::ReadInt(const Json& j, int& out) {
  double value;
  // Unsigned comes first because the library counts unsigned numbers as integers too, and one
  // above the int64_t range would change its value in the signed branch.
  if (j.is_number_unsigned()) {
    if (j.get<uint64_t>() > static_cast<uint64_t>(INT_MAX)) return false;
    out = static_cast<int>(j.get<uint64_t>());
    return true;
  }
  if (j.is_number_integer()) {
    int64_t v = j.get<int64_t>();
    if (v < INT_MIN || v > INT_MAX) return false;
    out = static_cast<int>(v);
    return true;
  }
  if (!j.is_number_float()) return false;
  value = j.get<double>();
  // 3.0 is accepted as 3 and 3.5 is refused. NaN fails the first comparison and infinity the range
  // test. The range is checked before the cast, since casting a double that does not fit an int is
  // undefined.
  if (value != std::floor(value) || value < INT_MIN || value > INT_MAX) return false;
  out = static_cast<int>(value);
  return true;
}

bool SceneFieldReader::ReadFloat(const Json& j, float& out) {
  if (!j.is_number()) return false;
  double value = j.get<double>();
  // A finite double such as 1e39 is still beyond a float, so it is refused here rather than
  // converted out of range.
  if (!std::isfinite(value) || std::abs(value) > FLT_MAX) return false;
  out = static_cast<float>(value);
  return true;
}

// A bad element stops the loop with the earlier ones already written, so callers must not use
// `out` after false.
bool SceneFieldReader::ReadFloats(const Json& j, size_t count, float* out) {
  if (!j.is_array() || j.size() != count) return false;
  for (size_t i = 0; i < count; ++i)
    if (!ReadFloat(j[i], out[i])) return false;
  return true;
}

std::string SceneFieldReader::Shown(const Json& j) {
  return ShortJson(j, 60);
}

std::string SceneFieldReader::PointerPart(std::string_view key) {
  std::string part;
  // Going through the key once keeps an added '~' from being escaped again: "a/b~c" becomes
  // "a~1b~0c".
  for (char c : key) {
    if (c == '~')
      part += "~0";
    else if (c == '/')
      part += "~1";
    else
      part += c;
  }
  return part;
}

// "[json.exception.parse_error.101] parse error at line 2, column 5: syntax ..." -> "line 2, column 5: syntax
// ..."
std::string SceneFieldReader::SyntaxMessage(const std::exception& error) {
  std::string text = error.what();
  // The parser quotes the token it stopped at, which can be as long as the file.
  if (text.size() > 200) text = text.substr(0, 197) + "...";
  // Drops the library's bracketed tag only when the text starts with it, so a "] " inside a quoted
  // token is left alone.
  if (size_t bracket = text.find("] "); text.starts_with("[json.exception") && bracket != std::string::npos)
    text = text.substr(bracket + 2);
  // 15 and 13 are the lengths of the two prefixes, so each must change together with its text.
  if (text.starts_with("parse error at "))
    text = text.substr(15);
  else if (text.starts_with("parse error: "))
    text = text.substr(13);
  return text + " (fix the JSON syntax there)";
}

std::string SceneFieldReader::SuggestType(std::string_view typeName, const TypeInfo* base) {
  std::vector<std::string> names;
  // Types without a create function are left out, because suggesting one would name a type that
  // cannot be made. A null base offers types of every base.
  for (const TypeInfo* t : TypeInfo::All())
    if (t->create && (!base || t->IsA(*base))) names.push_back(t->name);
  std::string hint = DidYouMean(typeName, names);
  return hint.empty() ? " (check the spelling; types are registered by their class name)" : hint;
}

}  // namespace tps
