/*
 * Takes a scene from JSON text to live objects in three stages: Parse or Read fills the file
 * model, ResolveTemplates finds the targets of template references, and Build creates the objects
 * and sets their fields. Problems are gathered as messages in the SceneFile instead of being
 * thrown, and Build refuses a file that has some. A file with template references must be resolved
 * before it is built. Object indices in the model and in the lists Build makes agree, which is
 * what lets references be stored as numbers.
 */
#include "platform/scene/SceneFile.h"

#include <cassert>
#include <fstream>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/scene/JsonText.h"
#include "platform/scene/SceneFieldReader.h"
#include "platform/scene/SceneObjectReader.h"

namespace tps {

namespace {
// Our largest scene is a few megabytes; a file far past that is not one of ours.
constexpr size_t kMaxSceneBytes = 256u << 20;
}  // namespace

namespace {

using Json = nlohmann::ordered_json;
constexpr size_t kMaxErrors = 20;

std::string Quoted(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

}  // namespace

// Being defined here, it keeps the file model out of the class's interface, which holds it through
// a pointer.
struct SceneFile::Parsed : SceneFileModel {};

SceneFile::SceneFile(std::string fileName)
    : fileName_(std::move(fileName)), parsed_(std::make_unique<Parsed>()) {}
// The moves and the destructor are defaulted here because unique_ptr needs the complete Parsed to
// delete it.
SceneFile::SceneFile(SceneFile&&) noexcept = default;
SceneFile& SceneFile::operator=(SceneFile&&) noexcept = default;
SceneFile::~SceneFile() = default;

// Every error is counted, but at most 21 lines are kept. Error 21 adds a line saying 1 more is not
// shown, and error 22 overwrites that line with 2. An empty pointer means the message concerns the
// whole file.
void SceneFile::AddError(const std::string& pointer, const std::string& message) {
  ++errorCount_;
  std::string line = fileName_ + ": " + (pointer.empty() ? std::string() : pointer + ": ") + message;
  if (errorCount_ <= kMaxErrors) {
    errors_.push_back(std::move(line));
  } else {
    std::string more = fileName_ + ": " + std::to_string(errorCount_ - kMaxErrors) + " more errors not shown";
    if (errorCount_ == kMaxErrors + 1)
      errors_.push_back(more);
    else
      errors_.back() = more;
  }
}

SceneFile SceneFile::Parse(std::string_view text, std::string fileName, Kind kind) {
  SceneFile file(std::move(fileName));
  Json doc;
  // Must come before the parse, which would otherwise build a value of that depth.
  if (std::string deep; !CheckJsonNesting(text, deep)) {
    file.AddError("", deep);
    return file;
  }
  try {
    doc = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {  // syntax, or a number too large to hold
    file.AddError("", SceneFieldReader::SyntaxMessage(e));
    return file;
  }
  // The reader holds references to `file` and its model, so it must not outlive this function.
  SceneObjectReader reader(*file.parsed_, [&file](const std::string& pointer, const std::string& message) {
    file.AddError(pointer, message);
  });
  reader.ReadDocument(doc, kind);
  return file;
}

SceneFile SceneFile::Read(const std::filesystem::path& path, std::string fileName, Kind kind) {
  std::string text, error;
  if (!ReadTextFile(path, kMaxSceneBytes, text, error)) {
    SceneFile file(std::move(fileName));
    file.AddError("", error);
    return file;
  }
  return Parse(text, std::move(fileName), kind);
}

// Gives each name once, in order of first use, so a caller can load the templates before resolving
// them.
std::vector<std::string> SceneFile::TemplateNames() const {
  std::vector<std::string> names;
  for (const TemplateRefDecl& ref : parsed_->templateRefs)
    if (std::find(names.begin(), names.end(), ref.name) == names.end()) names.push_back(ref.name);
  return names;
}

bool SceneFile::ResolveTemplates(const TemplateLookup& lookup) {
  // Both outcomes are remembered, so each name is looked up once. A template used by three fields
  // and not found is asked for once but reported three times, each at its own pointer.
  std::map<std::string, GameObject*, std::less<>> found;
  std::map<std::string, std::string, std::less<>> failed;
  for (TemplateRefDecl& ref : parsed_->templateRefs) {
    GameObject* root = nullptr;
    if (auto it = found.find(ref.name); it != found.end()) {
      root = it->second;
    } else if (auto bad = failed.find(ref.name); bad != failed.end()) {
      AddError(ref.pointer, bad->second);
      continue;
    } else {
      std::string error;
      // An empty lookup function counts as finding nothing, and a lookup that fails without a
      // message gets the default one below.
      root = lookup ? lookup(ref.name, error) : nullptr;
      if (!root) {
        if (error.empty()) error = "no template " + Quoted(ref.name) + " is loaded (load it first)";
        failed.emplace(ref.name, error);
        AddError(ref.pointer, error);
        continue;
      }
      found.emplace(ref.name, root);
    }
    if (!ref.component) {
      ref.target = root->GetHandle();
      continue;
    }
    Component* target = nullptr;
    // Searches the root object's own components and not its children; the first fit wins, as for
    // references inside the file.
    for (auto& c : root->components())
      if (ref.exact ? &c->Type() == ref.exact : c->Type().IsA(*ref.component)) {
        target = c.get();
        break;
      }
    const std::string& wanted = ref.exact ? ref.exact->name : ref.component->name;
    if (!target)
      AddError(ref.pointer, "template " + Quoted(ref.name) + " has no " + wanted +
                                " on its root object (add one to its file, or point at another template)");
    else
      ref.target = target->GetHandle();
  }
  // Set even when some references failed, since it records that the stage ran; the errors
  // themselves are what stop Build.
  templatesResolved_ = true;
  return ok();
}

// Works in two passes: the first makes every object and component, the second sets fields. `roots`
// may be null, and otherwise it is appended to without being cleared.
bool SceneFile::Build(World& world, Scene& scene, std::vector<GameObject*>* roots) {
  if (!ok()) return false;
  assert((templatesResolved_ || parsed_->templateRefs.empty()) && "call ResolveTemplates before Build");
  std::vector<GameObject*> made;
  std::vector<std::vector<Component*>> components;
  made.reserve(parsed_->objects.size());
  for (const ObjectDecl& o : parsed_->objects) {
    GameObject* g =
        o.parent < 0 ? world.CreateRootIn(scene, o.name) : world.CreateGameObject(o.name, made[o.parent]);
    assert(!g->activeInHierarchy() && "scene files build into a scene that is not running yet");
    g->tag = o.tag;
    g->layer = o.layer;
    g->transform.localPosition = o.position;
    g->transform.localRotation = o.rotation;
    g->transform.localScale = o.scale;
    std::vector<Component*>& list = components.emplace_back();
    for (const ComponentDecl& c : o.components) {
      Component* added = g->AddComponent(*c.type);
      if (!c.enabled) added->SetEnabled(false);
      // Added for each declaration, disabled ones included, so positions match the component
      // indices stored in references.
      list.push_back(added);
    }
    made.push_back(g);
    if (roots && o.parent < 0) roots->push_back(g);
  }
  // Fields wait until everything exists because a reference can point forward: a field of object 0
  // may name object 5.
  for (size_t i = 0; i < parsed_->objects.size(); ++i) {
    const ObjectDecl& o = parsed_->objects[i];
    for (size_t ci = 0; ci < o.components.size(); ++ci)
      for (const FieldDecl& field : o.components[ci].fields) {
        Value value = SceneFieldReader::ToValue(field.value, *parsed_, made, components);
        std::string error;
        // A refused value is recorded and the remaining fields are still set, so one bad field
        // does not leave the scene half filled.
        if (!field.field->set(*components[i][ci], value, error)) AddError(field.pointer, error);
      }
    if (!o.active) made[i]->SetActive(false);
  }
  // The file had no errors on entry, so those logged here come from setting fields. The objects
  // stay in the scene and the result is still true.
  if (!ok()) LogErrors();
  return true;
}

void SceneFile::LogErrors() const {
  for (const std::string& line : errors_) Log::Error(line);
}

}  // namespace tps
