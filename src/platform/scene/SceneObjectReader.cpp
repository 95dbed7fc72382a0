/*
 * Turns a parsed scene or template document into the flat model that is built later, checking the
 * shape of the JSON on the way. Objects are read recursively into one list, where a child names
 * its parent by index, and their ids are registered as they are met. Field values are first stored
 * raw and read in a second pass, once the ids are known. Problems go to the error callback with a
 * JSON pointer, and reading goes on where it can, so one run reports many of them.
 */
#include "platform/scene/SceneObjectReader.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/SceneNames.h"

namespace tps {
namespace {

// These lists must name each key that the read methods look up; a key missing here would be
// reported as unknown even though it is read.
const std::vector<std::string> kObjectKeys = {"id",     "name",       "tag",      "layer",
                                              "active", "position",   "rotation", "rotationQuat",
                                              "scale",  "components", "children"};
const std::vector<std::string> kComponentKeys = {"type", "enabled", "fields"};

std::string Quoted(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

}  // namespace

// Stops early only when there is no list of objects to walk. An unknown key or a wrong number of
// template roots is reported, and the objects are still read, so their errors show up too.
void SceneObjectReader::ReadDocument(const Json& doc, SceneFile::Kind kind) {
  if (!doc.is_object()) {
    error_("", "expected a JSON object with \"objects\", got " + SceneFieldReader::Shown(doc) +
                   " (write {\"objects\": [...]})");
    return;
  }
  for (auto& [key, value] : doc.items())
    if (key != "objects")
      error_("/" + SceneFieldReader::PointerPart(key),
             "unknown key " + Quoted(key) + " (a file holds only \"objects\")");
  auto objects = doc.find("objects");
  if (objects == doc.end()) {
    error_("", "missing \"objects\" (write {\"objects\": [...]})");
    return;
  }
  if (!objects->is_array()) {
    error_("/objects",
           "expected a list of objects, got " + SceneFieldReader::Shown(*objects) + " (write [...])");
    return;
  }
  if (kind == SceneFile::Kind::Template && objects->size() != 1)
    error_("/objects", "a template holds exactly one root object, found " + std::to_string(objects->size()) +
                           " (put the others under one root's \"children\")");
  for (size_t i = 0; i < objects->size(); ++i)
    ReadObject((*objects)[i], "/objects/" + std::to_string(i), -1, "");
  // Runs after the whole tree is read, because a field may refer to an object that stands later in
  // the file. Only now does spec_.ids hold them all.
  SceneFieldReader fields(spec_, error_);
  for (ObjectDecl& object : spec_.objects)
    for (ComponentDecl& component : object.components)
      for (FieldDecl& field : component.fields) fields.Read(field);
}

// Reads one object, then its children, depth first. `parent` is the index of an object already in
// the list, or -1 for a root. Faulty values leave the defaults or what was read so far, and the
// reported error keeps the file from being built.
void SceneObjectReader::ReadObject(const Json& j, const std::string& pointer, int parent,
                                   const std::string& parentPath) {
  if (!j.is_object()) {
    error_(pointer, "expected an object, got " + SceneFieldReader::Shown(j) + " (write {\"name\": \"...\"})");
    return;
  }
  CheckKeys(j, pointer, kObjectKeys);
  ObjectDecl o;
  o.pointer = pointer;
  o.parent = parent;
  auto name = j.find("name");
  if (name == j.end()) {
    error_(pointer, "missing \"name\" (every object needs one)");
  } else if (!name->is_string() || name->get_ref<const std::string&>().empty()) {
    error_(pointer + "/name",
           "expected a name, got " + SceneFieldReader::Shown(*name) + " (write a non-empty string)");
  } else {
    o.name = name->get<std::string>();
    if (o.name.find('/') != std::string::npos)
      error_(pointer + "/name",
             "the name " + Quoted(o.name) + " has a '/' (paths use it; choose another name)");
  }
  // The path joins the names from the root down, such as "Canvas/Panel/Title", and serves as the
  // id of an object without one. That is why a name may not contain a '/'.
  std::string path = parentPath.empty() ? o.name : parentPath + "/" + o.name;
  ReadString(j, "tag", pointer, o.tag);
  if (auto layer = j.find("layer"); layer != j.end()) {
    if (!SceneFieldReader::ReadInt(*layer, o.layer) || o.layer < 0 || o.layer > 31)
      error_(pointer + "/layer",
             "expected a layer 0..31, got " + SceneFieldReader::Shown(*layer) + " (write 0..31)");
  }
  if (auto active = j.find("active"); active != j.end()) {
    if (active->is_boolean())
      o.active = active->get<bool>();
    else
      error_(pointer + "/active",
             "expected bool, got " + SceneFieldReader::Shown(*active) + " (write true or false)");
  }
  ReadVec3(j, "position", pointer, o.position);
  ReadVec3(j, "scale", pointer, o.scale);
  ReadRotation(j, pointer, o.rotation);

  // The place this object will take in the list. It holds because nothing is added to
  // spec_.objects between here and the push_back below.
  int index = static_cast<int>(spec_.objects.size());
  RegisterId(j, pointer, path, index, o.id);
  if (auto components = j.find("components"); components != j.end()) {
    if (!components->is_array()) {
      error_(pointer + "/components", "expected a list of components, got " +
                                          SceneFieldReader::Shown(*components) +
                                          " (write [{\"type\": \"...\"}])");
    } else {
      for (size_t i = 0; i < components->size(); ++i)
        ReadComponent((*components)[i], pointer + "/components/" + std::to_string(i), o);
    }
  }
  // Added before its children are read, so parents come first and a parent's index is always
  // smaller than its child's. `o` is moved from here on; the children need only `index` and
  // `path`.
  spec_.objects.push_back(std::move(o));

  if (auto children = j.find("children"); children != j.end()) {
    if (!children->is_array()) {
      error_(pointer + "/children",
             "expected a list of objects, got " + SceneFieldReader::Shown(*children) + " (write [...])");
      return;
    }
    for (size_t i = 0; i < children->size(); ++i)
      ReadObject((*children)[i], pointer + "/children/" + std::to_string(i), index, path);
  }
}

// A component with an unknown type is still added, with a null type, so that its other keys are
// checked. Its fields are passed over, as there is no type to check them against.
void SceneObjectReader::ReadComponent(const Json& j, const std::string& pointer, ObjectDecl& object) {
  if (!j.is_object()) {
    error_(pointer,
           "expected a component, got " + SceneFieldReader::Shown(j) + " (write {\"type\": \"...\"})");
    return;
  }
  CheckKeys(j, pointer, kComponentKeys);
  ComponentDecl c;
  c.pointer = pointer;
  auto type = j.find("type");
  if (type == j.end()) {
    error_(pointer, "missing \"type\" (every component names its type)");
  } else if (!type->is_string()) {
    error_(pointer + "/type",
           "expected a type name, got " + SceneFieldReader::Shown(*type) + " (write a string)");
  } else {
    std::string typeName = type->get<std::string>();
    c.type = TypeInfo::Find(typeName);
    if (!c.type) {
      error_(pointer + "/type",
             "unknown component type " + Quoted(typeName) + SceneFieldReader::SuggestType(typeName, nullptr));
    } else if (!c.type->create) {
      error_(pointer + "/type",
             Quoted(typeName) + " cannot be added by itself (use one of its concrete types)");
      c.type = nullptr;
    }
  }
  if (auto enabled = j.find("enabled"); enabled != j.end()) {
    if (enabled->is_boolean())
      c.enabled = enabled->get<bool>();
    else
      error_(pointer + "/enabled",
             "expected bool, got " + SceneFieldReader::Shown(*enabled) + " (write true or false)");
  }
  if (auto fields = j.find("fields"); fields != j.end()) {
    if (!fields->is_object()) {
      error_(pointer + "/fields", "expected an object of field values, got " +
                                      SceneFieldReader::Shown(*fields) + " (write {\"field\": value})");
    } else if (c.type) {
      for (auto& [key, value] : fields->items()) {
        std::string fieldPointer = pointer + "/fields/" + SceneFieldReader::PointerPart(key);
        // The type must know the field and allow writing to it; otherwise the error is reported
        // and the remaining fields are still checked.
        const FieldInfo* field = c.type->FindField(key);
        if (!field) {
          std::vector<std::string> names;
          for (const FieldInfo* f : c.type->AllFields()) names.push_back(f->name);
          std::string hint = DidYouMean(key, names);
          error_(fieldPointer, c.type->name + " has no field " + Quoted(key) +
                                   (hint.empty() ? " (check the type's field names)" : hint));
          continue;
        }
        if (field->readOnly()) {
          error_(fieldPointer,
                 c.type->name + "." + key +
                     " is read-only: it is worked out while the game runs (remove it from the file)");
          continue;
        }
        // Keeps a copy of the raw JSON and an empty value, which the second pass in ReadDocument
        // fills.
        c.fields.push_back(FieldDecl{fieldPointer, field, value, {}});
      }
    }
  }
  object.components.push_back(std::move(c));
}

// Reports each unknown key with the closest allowed one, so "postion" suggests "position". When
// none is close enough, the message lists all the allowed keys.
void SceneObjectReader::CheckKeys(const Json& j, const std::string& pointer,
                                  const std::vector<std::string>& allowed) {
  for (auto& [key, value] : j.items()) {
    if (std::find(allowed.begin(), allowed.end(), key) != allowed.end()) continue;
    std::string hint = DidYouMean(key, allowed);
    std::string all;
    for (const std::string& a : allowed) all += (all.empty() ? "" : ", ") + a;
    error_(pointer + "/" + SceneFieldReader::PointerPart(key),
           "unknown key " + Quoted(key) + (hint.empty() ? " (the keys here are " + all + ")" : hint));
  }
}

// A missing key is no error: `out` keeps the default the caller gave it, such as the tag
// "Untagged". ReadVec3 does the same, so an absent scale stays 1, 1, 1.
void SceneObjectReader::ReadString(const Json& j, const char* key, const std::string& pointer,
                                   std::string& out) {
  auto it = j.find(key);
  if (it == j.end()) return;
  if (it->is_string())
    out = it->get<std::string>();
  else
    error_(pointer + "/" + key,
           "expected string, got " + SceneFieldReader::Shown(*it) + " (write a string in quotes)");
}

void SceneObjectReader::ReadVec3(const Json& j, const char* key, const std::string& pointer, glm::vec3& out) {
  auto it = j.find(key);
  if (it == j.end()) return;
  float v[3];
  if (SceneFieldReader::ReadFloats(*it, 3, v))
    out = {v[0], v[1], v[2]};
  else
    error_(pointer + "/" + key,
           "expected vector3, got " + SceneFieldReader::Shown(*it) + " (write [x, y, z])");
}

// Takes either Euler angles in degrees or a quaternion. With neither, `out` keeps its default of
// no rotation; with both, an error is reported, since one would silently override the other.
void SceneObjectReader::ReadRotation(const Json& j, const std::string& pointer, glm::quat& out) {
  auto euler = j.find("rotation");
  auto quat = j.find("rotationQuat");
  if (euler != j.end() && quat != j.end()) {
    error_(pointer + "/rotationQuat", "both \"rotation\" and \"rotationQuat\" are given (keep one)");
    return;
  }
  float v[4];
  if (euler != j.end()) {
    if (SceneFieldReader::ReadFloats(*euler, 3, v))
      out = glm::quat(glm::radians(glm::vec3(v[0], v[1], v[2])));
    else
      error_(pointer + "/rotation",
             "expected Euler degrees, got " + SceneFieldReader::Shown(*euler) + " (write [x, y, z])");
  }
  if (quat != j.end()) {
    glm::quat q;
    bool read = SceneFieldReader::ReadFloats(*quat, 4, v);
    // The file writes x, y, z, w, but the glm constructor takes w first. [0, 0, 0, 1] becomes
    // quat(1, 0, 0, 0), which is no rotation.
    if (read) q = glm::quat(v[3], v[0], v[1], v[2]);
    float length = read ? glm::length(q) : 0.f;
    // Two tolerances apply. A length of 1.002 is an error, 1.0005 is accepted and scaled to 1, and
    // a difference of at most 1e-6 is kept exactly as written.
    if (!read || std::abs(length - 1.f) > 1e-3f) {
      error_(pointer + "/rotationQuat", "expected a unit quaternion, got " + SceneFieldReader::Shown(*quat) +
                                            " (write [x, y, z, w] of length 1)");
      return;
    }
    // Only a visibly off length is corrected, so written files read back bit for bit.
    out = std::abs(length - 1.f) > 1e-6f ? q / length : q;
  }
}

// Enters the object in the id table under its own id or, without one, under its path of names.
// `out` receives the key used, and stays empty when the given id is not a non-empty string.
void SceneObjectReader::RegisterId(const Json& j, const std::string& pointer, const std::string& path,
                                   int index, std::string& out) {
  auto id = j.find("id");
  if (id == j.end()) {
    out = path;
    auto [it, inserted] = spec_.ids.emplace(path, IdEntry{index, false, false, pointer});
    if (inserted) return;
    // emplace keeps the first entry. Two objects sharing a path is not an error here, only marked
    // as ambiguous, but a path equal to another object's explicit id is one.
    if (it->second.explicitId)
      error_(pointer, "the path " + Quoted(path) + " is already the id of " + it->second.pointer +
                          " (give one of them another \"id\")");
    else
      it->second.ambiguous = true;
    return;
  }
  if (!id->is_string() || id->get_ref<const std::string&>().empty()) {
    error_(pointer + "/id",
           "expected an id, got " + SceneFieldReader::Shown(*id) + " (write a non-empty string)");
    return;
  }
  out = id->get<std::string>();
  // An explicit id must be new to the table, so it clashes with an earlier explicit id and also
  // with the path of an earlier object that has none.
  auto [it, inserted] = spec_.ids.emplace(out, IdEntry{index, true, false, pointer + "/id"});
  if (!inserted)
    error_(pointer + "/id", "duplicate id " + Quoted(out) + " (already the id of " + it->second.pointer +
                                "; give each object its own id)");
}

}  // namespace tps
