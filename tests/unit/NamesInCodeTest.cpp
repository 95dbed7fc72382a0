// Every name by which the game's code and the scenes its builders write reach the reflection tables
// (delayed calls, operations and fields asked for by name, animator parameters, widget bindings,
// animation events) names something that exists, so a misspelt name fails here instead of silently
// doing nothing in the game. The sources and the generated files are read as they are when the test
// runs, so names added later are checked too.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/reflect/TypeInfo.h"
#include "platform/ui/UiBindings.h"

namespace tps {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The base for each folder read below; the paths in failure messages are given relative to it.
const fs::path kRoot = TPS_SOURCE_DIR;

struct SourceFile {
  std::string path;  // from the repository's root
  std::string text;
};

// Binary mode keeps the bytes as they are, so regex positions match the file. A file that cannot
// be opened gives empty text, not an error.
std::string ReadAll(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The game's and the tools' code: tests name wrong things on purpose.
const std::vector<SourceFile>& Sources() {
  // Read once, on the first call, and shared by the tests. The list lives until the program ends,
  // so the regex iterators, which point into these texts, stay valid.
  static const std::vector<SourceFile> files = [] {
    std::vector<SourceFile> found;
    for (const char* folder : {"src", "tools"})
      for (const auto& entry : fs::recursive_directory_iterator(kRoot / folder)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".cpp" || ext == ".h"))
          found.push_back({fs::relative(entry.path(), kRoot).string(), ReadAll(entry.path())});
      }
    // Directory iteration has no set order; sorting makes failures come out in the same order on
    // each run.
    std::sort(found.begin(), found.end(), [](auto& a, auto& b) { return a.path < b.path; });
    return found;
  }();
  return files;
}

// Counts the line breaks before `pos`, so a position on the first line gives 0 + 1 = 1.
int LineAt(const std::string& text, size_t pos) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(pos), '\n'));
}

// The class whose member function holds `pos`: the nearest `Class::Function(` definition above it that
// starts a line, or in a header the nearest class declared above it.
std::string EnclosingClass(const std::string& text, size_t pos) {
  // Captures the name directly before the function's own: in `void Ns::Thing::Run() {` that is
  // Thing. Barring semicolons before the opening brace keeps declarations and plain call
  // statements from passing as definitions.
  static const std::regex definition(R"((?:^|\n)[A-Za-z_][\w<>:*& ]*?\b(\w+)::~?\w+\([^;{]*\)[^;{]*\{)");
  static const std::regex declaration(R"(\n(?:class|struct) (\w+)\b[^;{]*\{)");
  std::string owner;
  // Only the text above the call is searched, and each match overwrites `owner`, so the last one
  // left is the nearest.
  const std::string before = text.substr(0, pos);
  // Definitions come first, so a helper struct declared in a .cpp file does not hide the class
  // whose function makes the call. Declarations are tried only when no definition was found, as in
  // a header with inline bodies.
  for (const std::regex* pattern : {&definition, &declaration}) {
    for (auto it = std::sregex_iterator(before.begin(), before.end(), *pattern); it != std::sregex_iterator();
         ++it)
      owner = (*it)[1];
    if (!owner.empty()) return owner;
  }
  // Empty when neither pattern matched; the caller then reports that the class has no reflection
  // table.
  return owner;
}

// The weaker check, for calls whose target type the text does not give: it catches a misspelt name
// but not a name that belongs to another type.
bool AnyTypeHasOperation(const std::string& name, int arguments) {
  for (const TypeInfo* type : TypeInfo::All())
    if (type->FindOperation(name, arguments)) return true;
  return false;
}

bool AnyTypeHasField(const std::string& name) {
  for (const TypeInfo* type : TypeInfo::All())
    if (type->FindField(name)) return true;
  return false;
}

// Whether the operation named before the receiver-less call site is reached through `this`, or through
// another object (`enemy->Invoke(...)`), whose type the text does not say.
bool HasReceiver(const std::string& text, size_t callStart) {
  // Steps back over spaces and line breaks, so a call continued on a new line still finds its
  // receiver. The cast is needed because isspace is undefined for negative char values.
  size_t i = callStart;
  while (i > 0 && std::isspace(static_cast<unsigned char>(text[i - 1]))) --i;
  if (i >= 1 && text[i - 1] == '.') return true;
  // The length test comes first because `i - 2` would wrap round at the very start of the text.
  return i >= 2 && text.compare(i - 2, 2, "->") == 0;
}

TEST(NamesInCode, DelayedCallsNameAnOperationOfTheirBehaviour) {
  // Matches calls whose first argument is a string literal. Group 1 is the function and group 2
  // the operation's name; a name held in a variable is not seen.
  static const std::regex call(R"(\b(Invoke|InvokeRepeating|CancelInvoke|IsInvoking)\s*\(\s*"([^"]*)\")");
  int checked = 0;
  for (const SourceFile& file : Sources()) {
    for (auto it = std::sregex_iterator(file.text.begin(), file.text.end(), call);
         it != std::sregex_iterator(); ++it) {
      const auto& m = *it;
      const size_t at = static_cast<size_t>(m.position(0));
      const std::string where = file.path + ":" + std::to_string(LineAt(file.text, at)) + ": " + m[1].str() +
                                "(\"" + m[2].str() + "\")";
      ++checked;
      // With a receiver the class is unknown, so any type with the operation will do. Without one
      // the call is on the enclosing class, which allows the strict check below.
      if (HasReceiver(file.text, at)) {
        EXPECT_TRUE(AnyTypeHasOperation(m[2], 0))
            << where << " names no operation without arguments of any type";
        continue;
      }
      const std::string owner = EnclosingClass(file.text, at);
      const TypeInfo* type = TypeInfo::Find(owner);
      // Fatal, because the next check goes through `type`. A missing table therefore ends the test
      // at once, while a wrong name is noted and the search goes on.
      ASSERT_NE(type, nullptr) << where << ": the calling class \"" << owner << "\" has no reflection table";
      // Looked up with 0 arguments because a delayed call passes none to the operation it names.
      EXPECT_NE(type->FindOperation(m[2].str(), 0), nullptr)
          << where << " names no operation without arguments of " << owner << " or its bases";
    }
  }
  // Without this the test would pass in silence if the calls were renamed and the pattern matched
  // nothing.
  EXPECT_GT(checked, 0) << "no delayed call found: the pattern no longer matches the code";
}

TEST(NamesInCode, FieldsOperationsAndTypesAskedForByNameExist) {
  // One form of lookup by name: `pattern` captures the name as group 1 and `exists` tells whether
  // the tables hold it. The lambdas below capture nothing, which is what lets them convert to a
  // plain function pointer.
  struct Kind {
    std::regex pattern;
    const char* what;
    bool (*exists)(const std::string&);
  };
  // The operation lookups pass -1 for the argument count, as the patterns capture only the name.
  // CallOperation takes the name second, so its pattern skips everything up to the first comma.
  const std::vector<Kind> kinds = {
      {std::regex(R"(\bFindOperation\s*\(\s*"([^"]*)\")"), "operation",
       [](const std::string& n) { return AnyTypeHasOperation(n, -1); }},
      {std::regex(R"(\bCallOperation\s*\([^,;]*,\s*"([^"]*)\")"), "operation",
       [](const std::string& n) { return AnyTypeHasOperation(n, -1); }},
      {std::regex(R"(\bFindField\s*\(\s*"([^"]*)\")"), "field", &AnyTypeHasField},
      {std::regex(R"(\bTypeInfo::Find\s*\(\s*"([^"]*)\")"), "type",
       [](const std::string& n) { return TypeInfo::Find(n) != nullptr; }},
  };
  for (const SourceFile& file : Sources())
    for (const Kind& kind : kinds)
      for (auto it = std::sregex_iterator(file.text.begin(), file.text.end(), kind.pattern);
           it != std::sregex_iterator(); ++it)
        EXPECT_TRUE(kind.exists((*it)[1]))
            << file.path << ":" << LineAt(file.text, static_cast<size_t>(it->position(0))) << ": no "
            << kind.what << " \"" << (*it)[1] << "\" in any reflection table";
}

// Looks in this folder only, not below it, and throws if the folder is missing, which fails the
// calling test. Sorted so that failures keep their order.
std::vector<fs::path> JsonFilesIn(const fs::path& folder) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(folder))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

// Parsing throws on bad JSON, and also on the empty text ReadAll gives for an unreadable file, so
// neither passes for a file with nothing in it.
Json ReadJson(const fs::path& file) {
  return Json::parse(ReadAll(file));
}

// Built from kRoot, so it must stay below it: constants of one source file are initialised from
// top to bottom.
const fs::path kAnimation = kRoot / "assets" / "animation";

TEST(NamesInCode, AnimatorParametersSetInCodeAreDeclaredByAController) {
  // The parameters of all controllers go into one set, because a call in the code does not say
  // which controller its animator runs.
  std::set<std::string> declared;
  for (const fs::path& file : JsonFilesIn(kAnimation / "controllers"))
    for (const Json& parameter : ReadJson(file).value("parameters", Json::array()))
      declared.insert(parameter.value("name", ""));
  // Stops here if no parameter was read, instead of reporting each call in the code as wrong.
  ASSERT_FALSE(declared.empty());
  // Only calls made through `.` or `->` count, which leaves out the definitions of these
  // functions. Group 2 is the parameter's name.
  static const std::regex call(
      R"((?:->|\.)\s*(SetTrigger|ResetTrigger|SetBool|GetBool|SetInteger|GetInteger)\s*\(\s*"([^"]*)\")");
  for (const SourceFile& file : Sources())
    for (auto it = std::sregex_iterator(file.text.begin(), file.text.end(), call);
         it != std::sregex_iterator(); ++it)
      EXPECT_TRUE(declared.count((*it)[2]))
          << file.path << ":" << LineAt(file.text, static_cast<size_t>(it->position(0))) << ": " << (*it)[1]
          << "(\"" << (*it)[2]
          << "\") is a parameter of no animator controller in assets/animation/controllers";
}

// One generated scene or template file: its objects by path ("Root/Child") with their component types.
class SceneFile {
 public:
  explicit SceneFile(const fs::path& file)
      : name_(fs::relative(file, kRoot).string()), json_(ReadJson(file)) {
    // Walks the objects by reference, since Index keeps their addresses. `json_` must not be
    // changed after this, or those pointers would dangle.
    for (Json& root : json_["objects"]) Index(root, "");
  }
  const std::string& name() const { return name_; }

  // `json` is not owned: it points into the SceneFile's own document and is good only as long as
  // that object lives.
  struct Object {
    std::string path;
    const Json* json;
  };
  const std::vector<Object>& objects() const { return objects_; }

  /// The component types of the object a reference ("#Root/Child", or with ":Type") names; none when
  /// the reference leads to no object of this file.
  const std::vector<std::string>* TypesAt(const std::string& reference) const {
    // A reference needs the `#` and at least one character after it; anything else, the empty text
    // included, leads to no object.
    if (reference.size() < 2 || reference[0] != '#') return nullptr;
    // In "#Root/Child:Type" the colon is at index 11, so 11 - 1 = 10 characters are taken from
    // index 1, giving "Root/Child". Without a colon the rest of the text is taken.
    std::string path = reference.substr(
        1, reference.find(':') == std::string::npos ? std::string::npos : reference.find(':') - 1);
    auto found = types_.find(path);
    return found == types_.end() ? nullptr : &found->second;
  }

 private:
  // Records the object, then its children with the path grown by one name, so parents come before
  // their children in `objects_`.
  void Index(const Json& object, const std::string& parent) {
    const std::string path =
        parent.empty() ? object.value("name", "") : parent + "/" + object.value("name", "");
    objects_.push_back({path, &object});
    // Makes an entry even for an object without components, so TypesAt can tell such an object (an
    // empty list) from a path that does not exist (null). Objects with the same path share one
    // list, and their types are added together.
    auto& types = types_[path];
    for (const Json& component : object.value("components", Json::array()))
      types.push_back(component.value("type", ""));
    if (auto children = object.find("children"); children != object.end())
      for (const Json& child : *children) Index(child, path);
  }

  std::string name_;
  Json json_;
  std::vector<Object> objects_;
  std::map<std::string, std::vector<std::string>> types_;
};

// Every generated file that holds objects (the build list holds none). Kept whole: objects point into it.
const std::vector<std::unique_ptr<SceneFile>>& GeneratedScenes() {
  // Loaded once and shared by the tests below. Files without "objects" are left out before a
  // SceneFile is built, so its constructor can count on finding that key.
  static const std::vector<std::unique_ptr<SceneFile>> scenes = [] {
    std::vector<std::unique_ptr<SceneFile>> files;
    for (const char* folder : {"scenes", "templates"})
      for (const fs::path& file : JsonFilesIn(kRoot / "assets" / folder))
        if (ReadJson(file).contains("objects")) files.push_back(std::make_unique<SceneFile>(file));
    return files;
  }();
  return scenes;
}

bool SomeTypeHasOperation(const std::vector<std::string>& types, const std::string& operation,
                          int arguments) {
  // One fitting component is enough. A component type without a reflection table is passed over,
  // not treated as an error.
  for (const std::string& name : types)
    if (const TypeInfo* type = TypeInfo::Find(name); type && type->FindOperation(operation, arguments))
      return true;
  return false;
}

TEST(NamesInCode, WidgetBindingsOfTheGeneratedScenesReachAnOperationOfTheirTarget) {
  int checked = 0;
  for (const auto& file : GeneratedScenes()) {
    const SceneFile& scene = *file;
    for (const SceneFile::Object& object : scene.objects()) {
      for (const Json& component : object.json->value("components", Json::array())) {
        // Kept in a variable because items() only refers to the object it walks; called on the
        // temporary from value(), it would dangle inside the loop.
        const Json fields = component.value("fields", Json::object());
        for (const auto& [key, operations] : fields.items()) {
          const std::string suffix = "Operations";
          // The key must be longer than the suffix: this shuts out a bare "Operations", which
          // names no event, and keeps the subtraction on the next line from wrapping below zero.
          if (key.size() <= suffix.size() ||
              key.compare(key.size() - suffix.size(), suffix.size(), suffix) != 0)
            continue;
          // "clickOperations" gives "click", and so the matching lists "clickTargets" and
          // "clickArguments".
          const std::string event = key.substr(0, key.size() - suffix.size());
          const Json targets = fields.value(event + "Targets", Json::array());
          const Json arguments = fields.value(event + "Arguments", Json::array());
          // The three lists run side by side: item `i` of each makes up one binding. A missing or
          // null target becomes empty text and is reported below; a missing argument stands for
          // none.
          for (size_t i = 0; i < operations.size(); ++i) {
            const std::string operation = operations[i].get<std::string>();
            const std::string target =
                i < targets.size() && targets[i].is_string() ? targets[i].get<std::string>() : "";
            const std::string argument = i < arguments.size() ? arguments[i].get<std::string>() : "";
            const std::string where = scene.name() + ": /" + object.path + " " + component.value("type", "") +
                                      "." + key + "[" + std::to_string(i) + "] \"" + operation + "\" on " +
                                      target;
            ++checked;
            const std::vector<std::string>* types = scene.TypesAt(target);
            if (!types) {
              // Not fatal, so the remaining bindings are still checked and one run shows all the
              // broken ones.
              ADD_FAILURE() << where << ": the target is no object of this file";
              continue;
            }
            // A widget with a value passes it to bindings without an argument of their own.
            const int count = UiBindings::CountArguments(argument);
            // SetActive with one argument is accepted whatever components the target has.
            // Otherwise the argument count must match, or the binding has no argument and the
            // operation takes the one value the widget supplies.
            const bool found = (operation == "SetActive" && count == 1) ||
                               SomeTypeHasOperation(*types, operation, count) ||
                               (count == 0 && SomeTypeHasOperation(*types, operation, 1));
            EXPECT_TRUE(found) << where << ": no component of the target has that operation with "
                               << (count == 0 ? "no argument (or the widget's value)"
                                              : std::to_string(count) + " argument(s)");
          }
        }
      }
    }
  }
  // Guards against passing with nothing checked, should the key names in the files change.
  EXPECT_GT(checked, 0) << "no binding found: the scenes no longer hold bindings in this form";
}

// The operations a clip's events call, with the number of arguments each passes.
std::vector<std::pair<std::string, int>> ClipEvents(const std::string& clip) {
  std::vector<std::pair<std::string, int>> events;
  const fs::path file = kAnimation / "clips" / (clip + ".json");
  if (!fs::exists(file)) return events;
  for (const Json& event : ReadJson(file).value("events", Json::array()))
    events.emplace_back(event.value("operation", ""), event.contains("argument") ? 1 : 0);
  return events;
}

// The clips named by the controller's states, which is how an object with only a controller is
// tied to clip events. An unknown controller gives an empty list.
std::vector<std::string> ControllerClips(const std::string& controller) {
  std::vector<std::string> clips;
  const fs::path file = kAnimation / "controllers" / (controller + ".json");
  if (!fs::exists(file)) return clips;
  for (const Json& state : ReadJson(file).value("states", Json::array()))
    clips.push_back(state.value("clip", ""));
  return clips;
}

TEST(NamesInCode, AnimationEventsOfTheGeneratedScenesReachAnOperationOfTheirObject) {
  for (const auto& file : GeneratedScenes()) {
    const SceneFile& scene = *file;
    for (const SceneFile::Object& object : scene.objects()) {
      // Gathered from all the object's components, from both controllers and direct clip lists,
      // before anything is checked, since the receiver may be set on a later component than the
      // clips.
      std::vector<std::string> clips;
      // The events go to the player's object, or to its `eventReceiver` when one is set.
      std::string receiver = "#" + object.path;
      for (const Json& component : object.json->value("components", Json::array())) {
        const Json fields = component.value("fields", Json::object());
        if (fields.contains("controller") && fields["controller"].is_string())
          for (const std::string& clip : ControllerClips(fields["controller"])) clips.push_back(clip);
        if (fields.contains("clips") && fields["clips"].is_array())
          for (const Json& clip : fields["clips"])
            if (clip.is_string()) clips.push_back(clip);
        if (fields.contains("eventReceiver") && fields["eventReceiver"].is_string())
          receiver = fields["eventReceiver"];
      }
      const std::vector<std::string>* types = scene.TypesAt(receiver);
      // The object's own path is always indexed, so this fails only for an `eventReceiver` that
      // leads nowhere. Fatal because `types` is used below.
      ASSERT_TRUE(types) << scene.name() << ": /" << object.path << " sends its events to " << receiver
                         << ", no object of this file";
      // The argument count must match exactly here: unlike a widget, a clip event has no value of
      // its own to fill in.
      for (const std::string& clip : clips)
        for (const auto& [operation, arguments] : ClipEvents(clip))
          EXPECT_TRUE(SomeTypeHasOperation(*types, operation, arguments))
              << scene.name() << ": /" << object.path << " plays clip \"" << clip << "\" whose event \""
              << operation << "\" reaches no operation of " << receiver;
    }
  }
}

}  // namespace
}  // namespace tps
