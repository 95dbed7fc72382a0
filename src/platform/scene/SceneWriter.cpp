/*
 * Turns live object trees into JSON text and saves that text to disk. Each write makes a fresh
 * TreeWriter, which first walks the roots to give objects ids, then builds a JSON tree from
 * transforms and reflected component fields, and last prints it with its own line breaking.
 * Numbers and rotations go through helpers that pick a form which stays the same when read and
 * written again. References that cannot be expressed become null or a near match, and warnings
 * about them gather in the SceneWriter until its next write.
 */
#include "platform/scene/SceneWriter.h"

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/device/Log.h"
#include "platform/device/NumberText.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/scene/SceneManager.h"

namespace tps {
namespace {

using Json = nlohmann::ordered_json;

// Whole numbers as integers, others by the shortest text that reads back as the same float.
Json Number(float f) {
  if (f == 0.f) return 0;  // and -0
  // The bound keeps the cast well inside int64_t and sends infinity on to the text path; NaN fails
  // the floor test. So 3.0f is written as 3.
  if (std::floor(f) == f && std::abs(f) < 1e9f) return static_cast<int64_t>(f);
  double shortest = 0;
  // Widening the float directly would print digits it never had: 0.1f would come out as
  // 0.10000000149011612. Parsing its shortest text gives the double that prints as 0.1.
  ParseDouble(ShortestFloatText(f), shortest);
  return shortest;
}

Json Number(double d) {
  if (d == 0.0) return 0;
  if (std::floor(d) == d && std::abs(d) < 1e9) return static_cast<int64_t>(d);
  return d;
}

Json Vec(std::initializer_list<float> values) {
  Json array = Json::array();
  for (float v : values) array.push_back(Number(v));
  return array;
}

// Euler degrees rounded to a thousandth, in (-180, 180].
glm::dvec3 EulerDegrees(const glm::quat& rotation) {
  glm::dvec3 degrees = Transform::ToEulerDegrees(rotation);
  // A thousandth of a degree, in (-180, 180]: a half turn must not come back as its negative.
  for (int i = 0; i < 3; ++i) {
    degrees[i] = std::round(degrees[i] * 1e3) / 1e3 + 0.0;  // + 0.0 turns -0 into 0
    // Wrapping has to follow the rounding: -179.9996 rounds to -180 and only then becomes 180.
    if (degrees[i] <= -180.0) degrees[i] += 360.0;
  }
  return degrees;
}

// Euler degrees when they read back as the same rotation and write again as the same numbers; else the
// quaternion itself.
void WriteRotation(const glm::quat& q, Json& object) {
  if (q == glm::quat(1.f, 0.f, 0.f, 0.f)) return;
  glm::dvec3 degrees = EulerDegrees(q);
  glm::quat back(glm::radians(glm::vec3(degrees)));
  bool near = true;
  // q and -q are the same rotation, so signs are ignored here. A quaternion that is not of unit
  // length fails this test and is written in full.
  for (int i = 0; i < 4; ++i) near = near && std::abs(std::abs(back[i]) - std::abs(q[i])) < 1e-5f;
  // Ignoring signs per component would also accept different rotations: (0.5, 0.5, 0.5, 0.5) and
  // (-0.5, 0.5, 0.5, 0.5) pass above, but their dot product is only 0.5.
  near = near && std::abs(glm::dot(back, q)) > 0.9999f;
  // Exact comparison works because both sides are rounded to the same thousandths. Angles that
  // would come back as another triple for the same rotation are refused, as the text would then
  // change on the next write.
  if (near && EulerDegrees(back) == degrees) {
    // Under a thousandth of a degree from no turn at all is no turn.
    if (degrees != glm::dvec3(0.0))
      object["rotation"] = Json::array({Number(degrees.x), Number(degrees.y), Number(degrees.z)});
    return;
  }
  object["rotationQuat"] = Vec({q.x, q.y, q.z, q.w});
}

std::string Dump(const Json& j) {
  // Invalid UTF-8 in a name or string becomes the replacement character; the library's default
  // handler would throw and lose the whole write.
  return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// One line, with spaces after separators: {"type": "Label", "fields": {"text": "hi"}}.
std::string Compact(const Json& j) {
  std::string out;
  if (j.is_object()) {
    for (auto& [key, value] : j.items())
      out += (out.empty() ? "{" : ", ") + Dump(Json(key)) + ": " + Compact(value);
    return out.empty() ? "{}" : out + "}";
  }
  if (j.is_array()) {
    for (const Json& value : j) out += (out.empty() ? "[" : ", ") + Compact(value);
    return out.empty() ? "[]" : out + "]";
  }
  return Dump(j);
}

// Objects with children or components always open up, so a tree reads one object per block; anything
// else stays on one line when it fits.
void Print(const Json& j, size_t indent, size_t column, std::string& out) {
  constexpr size_t kWidth = 110;
  bool opens = j.is_object() && (j.contains("objects") || j.contains("children") || j.contains("components"));
  if (!opens) {
    std::string line = Compact(j);
    // `column` is where the value starts, after its key. At column 20 a text of 90 characters
    // still fits and one of 91 opens up. A trailing comma is not counted, and a scalar stays on
    // its line however long it is.
    if (!j.is_structured() || column + line.size() <= kWidth) {
      out += line;
      return;
    }
  }
  std::string pad(indent + 2, ' ');
  bool object = j.is_object();
  out += object ? "{\n" : "[\n";
  size_t i = 0;
  for (auto it = j.begin(); it != j.end(); ++it, ++i) {
    // Only object iterators have a key; asking an array iterator for one throws.
    std::string lead = pad + (object ? Dump(Json(it.key())) + ": " : "");
    out += lead;
    Print(*it, indent + 2, lead.size(), out);
    out += i + 1 < j.size() ? ",\n" : "\n";
  }
  out += std::string(indent, ' ') + (object ? "}" : "]");
}

class TreeWriter {
 public:
  TreeWriter(const SceneWriter::TemplateNameOf& templateName, std::vector<std::string>& warnings)
      : templateName_(templateName), warnings_(warnings) {}

  // All ids must exist before the first object is written, because a field may refer to an object
  // later in the tree. Nothing collected is cleared, so an instance serves one call.
  std::string Write(const std::vector<const GameObject*>& roots) {
    for (const GameObject* root : roots) Collect(*root, "");
    AssignIds();
    Json objects = Json::array();
    for (const GameObject* root : roots) objects.push_back(WriteObject(*root));
    Json doc;
    doc["objects"] = std::move(objects);
    std::string text;
    Print(doc, 0, 0, text);
    return text + "\n";
  }

 private:
  struct Entry {
    const GameObject* object;
    std::string path;
  };

  // Parents come before their children, in the order they are written; that order decides which of
  // several equal paths keeps the plain id.
  void Collect(const GameObject& g, const std::string& parentPath) {
    std::string path = parentPath.empty() ? g.name : parentPath + "/" + g.name;
    order_.push_back(Entry{&g, path});
    for (auto& child : g.children()) Collect(*child, path);
  }

  // The first object with a path keeps it as its id (written as nothing); later ones get "path~N".
  void AssignIds() {
    std::set<std::string> paths, taken;
    // Every natural path is gathered first so that a made-up id cannot take one that a later
    // object needs. With siblings A, A and A~2, the second A skips A~2 and becomes A~3, and the
    // third keeps its path.
    for (const Entry& e : order_) paths.insert(e.path);
    for (const Entry& e : order_) {
      std::string id = e.path;
      if (taken.contains(id)) {
        for (int n = 2; taken.contains(id) || paths.contains(id); ++n) id = e.path + "~" + std::to_string(n);
        explicitIds_.insert(e.object);
      }
      taken.insert(id);
      ids_[e.object] = id;
    }
  }

  Json WriteObject(const GameObject& g) {
    Json o;
    if (explicitIds_.contains(&g)) o["id"] = ids_[&g];
    o["name"] = g.name;
    if (g.tag != "Untagged") o["tag"] = g.tag;
    if (g.layer != 0) o["layer"] = g.layer;
    if (!g.activeSelf()) o["active"] = false;
    const Transform& t = g.transform;
    if (t.localPosition != glm::vec3(0.f))
      o["position"] = Vec({t.localPosition.x, t.localPosition.y, t.localPosition.z});
    WriteRotation(t.localRotation, o);
    if (t.localScale != glm::vec3(1.f)) o["scale"] = Vec({t.localScale.x, t.localScale.y, t.localScale.z});
    if (!g.components().empty()) {
      Json components = Json::array();
      for (auto& c : g.components()) components.push_back(WriteComponent(*c));
      o["components"] = std::move(components);
    }
    if (!g.children().empty()) {
      Json children = Json::array();
      for (auto& child : g.children()) children.push_back(WriteObject(*child));
      o["children"] = std::move(children);
    }
    return o;
  }

  Json WriteComponent(const Component& c) {
    Json j;
    j["type"] = c.Type().name;
    if (!c.enabled()) j["enabled"] = false;
    const Component& defaults = Defaults(c.Type());
    Json fields = Json::object();
    for (const FieldInfo* field : c.Type().AllFields()) {
      if (field->readOnly()) continue;
      Json value = WriteValue(field->get(c), field->type, c, *field);
      quiet_ = true;  // a default holds no references worth a warning, and has no object to name
      Json fallback = WriteValue(field->get(defaults), field->type, defaults, *field);
      quiet_ = false;
      // The JSON forms are compared, not the values, so a difference that would not show in the
      // file counts as none: a dead reference gives null, just like a default that is unset.
      if (value == fallback) continue;
      fields[field->name] = std::move(value);
    }
    if (!fields.empty()) j["fields"] = std::move(fields);
    return j;
  }

  // A fresh component of the type, never attached: what a file that leaves the field out would give.
  const Component& Defaults(const TypeInfo& type) {
    // One default instance per type is made on first use and kept for the rest of the write.
    auto& slot = defaults_[&type];
    if (!slot) slot = type.create();
    return *slot;
  }

  // A value whose held type does not match the declared kind becomes null, or an empty array for a
  // list. List items recurse with the element type, and a null item stays in the list so the
  // others keep their positions.
  Json WriteValue(const Value& v, const FieldType& type, const Component& owner, const FieldInfo& field) {
    if (v.IsNone()) return nullptr;
    switch (type.kind) {
      case ValueKind::Bool:
        return v.Is<bool>() ? Json(v.As<bool>()) : Json();
      case ValueKind::Int:
        return v.Is<int>() ? Json(v.As<int>()) : Json();
      case ValueKind::Float:
        return v.IsNumber() ? Number(v.AsNumber()) : Json();
      case ValueKind::String:
        return v.Is<std::string>() ? Json(v.As<std::string>()) : Json();
      case ValueKind::Vec2: {
        if (!v.Is<glm::vec2>()) return nullptr;
        const glm::vec2& x = v.As<glm::vec2>();
        return Vec({x.x, x.y});
      }
      case ValueKind::Vec3: {
        if (!v.Is<glm::vec3>()) return nullptr;
        const glm::vec3& x = v.As<glm::vec3>();
        return Vec({x.x, x.y, x.z});
      }
      case ValueKind::Color: {
        if (!v.Is<Color>()) return nullptr;
        const Color& c = v.As<Color>();
        // Alpha is left out only when it is exactly 1.
        return c.a == 1.f ? Vec({c.r, c.g, c.b}) : Vec({c.r, c.g, c.b, c.a});
      }
      case ValueKind::GameObject:
      case ValueKind::Component:
        return v.Is<ObjectRefValue>() ? WriteReference(v.As<ObjectRefValue>(), type, owner, field) : Json();
      case ValueKind::List: {
        Json list = Json::array();
        if (v.Is<Value::List>())
          for (const Value& item : v.As<Value::List>())
            list.push_back(WriteValue(item, type.Element(), owner, field));
        return list;
      }
      case ValueKind::None:
        break;
    }
    return nullptr;
  }

  Json WriteReference(const ObjectRefValue& ref, const FieldType& type, const Component& owner,
                      const FieldInfo& field) {
    Object* target = Object::Resolve(ref.handle);
    // A handle that no longer resolves is written as null without a warning.
    if (!target) return nullptr;
    auto* component = dynamic_cast<Component*>(target);
    const GameObject* object = component ? &component->gameObject() : dynamic_cast<GameObject*>(target);
    if (!object) return nullptr;
    std::string base;
    // An object inside the written tree is named by its id, as in "#Root/Door". Outside it, only a
    // parentless object with a template name can be referred to.
    if (auto it = ids_.find(object); it != ids_.end()) {
      base = "#" + it->second;
    } else if (std::string name = object->parent() || !templateName_ ? "" : templateName_(*object);
               !name.empty()) {
      base = "template:" + name;
    } else {
      Warn(owner, field,
           object->Path() + " is outside what is written and is no template root; written as null");
      return nullptr;
    }
    if (!component || type.kind == ValueKind::GameObject) return base;
    // No suffix is needed when looking up the field's declared type on the object already finds
    // this component.
    if (object->GetComponent(*type.component) == component) return base;
    // The suffix names a concrete type, which can only mean the first component of that type, so
    // the search stops there and warns if the target is a later one.
    for (auto& c : object->components())
      if (&c->Type() == &component->Type()) {
        if (c.get() != component)
          Warn(owner, field,
               "points at a second " + component->Type().name + " on " + object->Path() +
                   ", which a file cannot name; written as the first");
        break;
      }
    return base + ":" + component->Type().name;
  }

  void Warn(const Component& owner, const FieldInfo& field, const std::string& what) {
    if (quiet_) return;
    std::string line = "scene writer: " + owner.Describe() + " field \"" + field.name + "\": " + what;
    Log::Warning(line);
    warnings_.push_back(std::move(line));
  }

  // Both references belong to the caller and must outlive this writer.
  const SceneWriter::TemplateNameOf& templateName_;
  std::vector<std::string>& warnings_;
  std::vector<Entry> order_;
  std::map<const GameObject*, std::string> ids_;
  std::set<const GameObject*> explicitIds_;
  std::map<const TypeInfo*, std::unique_ptr<Component>> defaults_;
  bool quiet_ = false;
};

}  // namespace

SceneWriter::SceneWriter(TemplateNameOf templateName) : templateName_(std::move(templateName)) {
  if (!templateName_)
    templateName_ = [](const GameObject& root) {
      // The manager is looked up at each call, so a SceneWriter may be built before one exists;
      // without one, no object counts as a template root.
      SceneManager* scenes = SceneManager::CurrentOrNull();
      return scenes ? scenes->TemplateNameOf(root) : std::string();
    };
}

std::string SceneWriter::WriteScene(const Scene& scene) {
  std::vector<const GameObject*> roots;
  for (auto& root : scene.roots()) roots.push_back(root.get());
  return Write(roots);
}

std::string SceneWriter::WriteTemplate(const GameObject& root) {
  return Write({&root});
}

std::string SceneWriter::Write(const std::vector<const GameObject*>& roots) {
  // Cleared here because TreeWriter only appends.
  warnings_.clear();
  TreeWriter writer(templateName_, warnings_);
  return writer.Write(roots);
}

bool SceneWriter::SaveFile(const std::filesystem::path& path, const std::string& text) {
  // A failure here is not reported by itself, since opening the file then fails and is logged
  // below.
  std::error_code ignored;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
  // Binary mode keeps "\n" as it is on every platform.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  // Closing flushes the buffer, so a late failure such as a full disk is seen by the check that
  // follows.
  out.close();
  if (!out) {
    Log::Error("scene writer: cannot write " + path.string() + " (check the folder exists and is writable)");
    return false;
  }
  return true;
}

}  // namespace tps
