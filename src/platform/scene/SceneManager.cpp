/*
 * Turns names from a build list into running scenes, and template names into objects kept for
 * reuse. The build list has to be read first, since a scene's position in it is the index by which
 * queued loads, background jobs and files read ahead are kept. A load reads and checks its file,
 * resolves the templates it names, and only then unloads the current scene, so a bad file leaves
 * that scene alone. LoadScene and LoadSceneAsync leave the switch to EndOfFrame, while
 * LoadSceneNow switches inside the call. Templates are found through a recursive lookup shared by
 * scene files, other templates and LoadTemplate.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>
#include <cassert>
#include <fstream>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <future>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/core/World.h"
#include "platform/device/Log.h"
#include "platform/device/RunAhead.h"
#include "platform/scene/JsonText.h"
#include "platform/scene/SceneFieldReader.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneNames.h"

namespace tps {
namespace {

SceneManager* current = nullptr;
constexpr float kProgressStep = 0.3f;
constexpr float kReadProgress = 0.9f;  // where a background load waits for activation
// These steps are calls of EndOfFrame, not portions of the file: LoadSceneAsync has already read
// it when the job is added. Three steps of 0.3 give the 0.9 at which a job waits.
constexpr int kStepsToRead = 3;

std::string Quoted(std::string_view s) {
  return "\"" + std::string(s) + "\"";
}

const char* kNameRule = "names use letters, digits, spaces, '_', '.' and '-', never \"..\"";

}  // namespace

// Kept out of the header, so that SceneFile and the future need not be known there. A job shares
// its AsyncLoad with the caller, so the load outlives the job and a caller may drop it early.
struct SceneManager::Pending {
  struct Job {
    std::shared_ptr<AsyncLoad> load;
    std::unique_ptr<SceneFile> file;
    int buildIndex = -1;
    int steps = 0;
  };
  int queued = -1;  // build index of a LoadScene waiting for the end of the frame
  std::vector<Job> jobs;
  // Files read on a worker thread, one after the other (a scene's parse needs several times the file's
  // size for a moment: one at a time keeps the peak low), and those taken from it, by build index.
  std::future<std::map<int, SceneFile>> reading;
  std::map<int, SceneFile> ahead;
};

// Managers form a stack through previous_: the newest is the current one, and its destructor puts
// back the one before it. Ending them in another order would leave `current` pointing at the wrong
// manager, hence the assert in the destructor.
SceneManager::SceneManager(World& world, std::filesystem::path assetsRoot)
    : world_(world), root_(std::move(assetsRoot)), pending_(std::make_unique<Pending>()) {
  previous_ = current;
  current = this;
}

SceneManager::~SceneManager() {
  assert(current == this && "scene managers end in the reverse order of their making");
  current = previous_;
}

SceneManager& SceneManager::Current() {
  assert(current && "no scene manager is running");
  return *current;
}

SceneManager* SceneManager::CurrentOrNull() {
  return current;
}

// Errors are gathered so that one run shows as many as possible, and the new list is stored only
// when there are none. The old list is cleared up front, so after a failure no scene name is
// found.
bool SceneManager::ReadBuildList() {
  const std::string fileName = "scenes/build.json";
  std::vector<std::string> errors;
  auto error = [&](const std::string& pointer, const std::string& message) {
    errors.push_back(fileName + ": " + (pointer.empty() ? "" : pointer + ": ") + message);
  };
  buildList_.clear();
  lastErrors_.clear();
  std::ifstream in(root_ / "scenes" / "build.json", std::ios::binary);
  nlohmann::ordered_json doc;
  if (!in) {
    error("", "cannot read the build list (" + (root_ / "scenes" / "build.json").string() +
                  " must list the scenes)");
  } else {
    std::stringstream text;
    text << in.rdbuf();
    // Text that fails the nesting check never reaches the parser; `deep` then holds the message to
    // report.
    if (std::string deep; !CheckJsonNesting(text.str(), deep)) {
      error("", deep);
    } else {
      try {
        doc = nlohmann::ordered_json::parse(text.str());
      } catch (const nlohmann::ordered_json::exception& e) {
        error("", SceneFieldReader::SyntaxMessage(e));
      }
    }
  }
  std::vector<std::string> names;
  if (errors.empty()) {
    if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array()) {
      error("", "expected {\"scenes\": [\"Name\", ...]}, got " + SceneFieldReader::Shown(doc) +
                    " (list the scenes)");
    } else {
      for (auto& [key, value] : doc.items())
        if (key != "scenes" && key != "readAtStart")
          error("/" + SceneFieldReader::PointerPart(key),
                "unknown key " + Quoted(key) + " (only \"scenes\" and \"readAtStart\")");
      const auto& scenes = doc["scenes"];
      for (size_t i = 0; i < scenes.size(); ++i) {
        std::string pointer = "/scenes/" + std::to_string(i);
        if (!scenes[i].is_string() || !IsSafeAssetName(scenes[i].get_ref<const std::string&>())) {
          error(pointer, "bad scene name " + SceneFieldReader::Shown(scenes[i]) + " (" + kNameRule + ")");
          continue;
        }
        // A duplicate or missing scene is still added to `names`. That does no harm, since its
        // error keeps the whole list from being stored, and it lets a later repeat be noticed too.
        std::string name = scenes[i].get<std::string>();
        if (std::find(names.begin(), names.end(), name) != names.end())
          error(pointer, Quoted(name) + " is listed twice (keep one)");
        else if (std::error_code ec; !std::filesystem::exists(root_ / "scenes" / (name + ".json"), ec))
          error(pointer, "scenes/" + name + ".json does not exist (add the file or remove the entry)");
        names.push_back(std::move(name));
      }
    }
  }
  // Read only when the scenes had no errors, because a skipped bad name would shift the positions
  // after it. With scenes ["A", "B"], a "readAtStart" of ["B"] becomes the index list [1].
  std::vector<int> readAtStart;
  if (errors.empty() && doc.contains("readAtStart")) {
    const auto& listed = doc["readAtStart"];
    if (!listed.is_array())
      error("/readAtStart", "expected a list of scene names, got " + SceneFieldReader::Shown(listed));
    for (size_t i = 0; listed.is_array() && i < listed.size(); ++i) {
      auto it = listed[i].is_string() ? std::find(names.begin(), names.end(), listed[i].get<std::string>())
                                      : names.end();
      if (it == names.end())
        error(
            "/readAtStart/" + std::to_string(i),
            SceneFieldReader::Shown(listed[i]) + " is not in \"scenes\" (list it there, or remove it here)");
      else
        readAtStart.push_back(static_cast<int>(it - names.begin()));
    }
  }
  if (!errors.empty()) {
    Report(errors);
    return false;
  }
  buildList_ = std::move(names);
  readAtStart_ = std::move(readAtStart);
  return true;
}

// Does nothing while an earlier batch has not been collected yet. The worker gets copies of the
// paths and names, so it never touches the manager's own members. It only parses; templates are
// resolved later in ReadScene, because that builds objects in the world.
void SceneManager::ReadStartScenesAhead() {
  if (readAtStart_.empty() || pending_->reading.valid()) return;
  std::vector<std::pair<int, std::filesystem::path>> files;
  for (int index : readAtStart_) files.emplace_back(index, root_ / "scenes" / (buildList_[index] + ".json"));
  pending_->reading = RunAhead([files = std::move(files), names = buildList_] {
    std::map<int, SceneFile> read;
    for (const auto& [index, path] : files)
      read.emplace(index, SceneFile::Read(path, "scenes/" + names[index] + ".json", SceneFile::Kind::Scene));
#if defined(__GLIBC__)
    // Parsing leaves much freed memory inside the allocator; this hands what it can back to the
    // system before the files wait for their use.
    malloc_trim(0);
#endif
    return read;
  });
}

int SceneManager::BuildIndexOf(std::string_view name) const {
  auto it = std::find(buildList_.begin(), buildList_.end(), name);
  return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

int SceneManager::CheckedIndex(std::string_view name) const {
  int index = BuildIndexOf(name);
  if (index < 0) Log::Warning("scene: " + Quoted(name) + " is not in the build list; nothing was loaded");
  return index;
}

int SceneManager::CheckedIndex(int buildIndex) const {
  if (buildIndex >= 0 && buildIndex < static_cast<int>(buildList_.size())) return buildIndex;
  Log::Warning("scene: build index " + std::to_string(buildIndex) + " is not in the build list (it has " +
               std::to_string(buildList_.size()) + " scenes); nothing was loaded");
  return -1;
}

// There is one slot, so the last valid call before the end of the frame wins. An unknown name
// leaves a load queued earlier in place.
void SceneManager::LoadScene(std::string_view name) {
  if (int index = CheckedIndex(name); index >= 0) pending_->queued = index;
}

void SceneManager::LoadScene(int buildIndex) {
  if (int index = CheckedIndex(buildIndex); index >= 0) pending_->queued = index;
}

bool SceneManager::LoadSceneNow(std::string_view name) {
  int index = CheckedIndex(name);
  return index >= 0 && LoadNow(index);
}

bool SceneManager::LoadSceneNow(int buildIndex) {
  int index = CheckedIndex(buildIndex);
  return index >= 0 && LoadNow(index);
}

// Reads and checks the file before it returns, so a bad one is known at once: the caller then gets
// a load that is both failed and done, and no job is added. Only the switch is put off.
std::shared_ptr<AsyncLoad> SceneManager::LoadSceneAsync(std::string_view name) {
  int index = CheckedIndex(name);
  if (index < 0) return nullptr;
  auto load = std::make_shared<AsyncLoad>();
  load->sceneName_ = buildList_[index];
  std::unique_ptr<SceneFile> file = ReadScene(index);
  if (!file) {
    load->failed_ = true;
    load->done_ = true;
    return load;
  }
  pending_->jobs.push_back(Pending::Job{load, std::move(file), index, 0});
  return load;
}

bool SceneManager::LoadNow(int buildIndex) {
  std::unique_ptr<SceneFile> file = ReadScene(buildIndex);
  if (!file) return false;
  SwitchTo(*file, buildIndex);
  return true;
}

// Takes the file from the read-ahead batch when it is there, else reads it from disk. Errors found
// by the worker travel inside the SceneFile and are reported here, like those of a direct read.
std::unique_ptr<SceneFile> SceneManager::ReadScene(int buildIndex) {
  lastErrors_.clear();
  const std::string& name = buildList_[buildIndex];
  std::unique_ptr<SceneFile> file;
  // Waits until the whole batch is read, even when this scene is not in it. get() also leaves the
  // future invalid, so this happens once per batch.
  if (pending_->reading.valid()) pending_->ahead = pending_->reading.get();
  if (auto ahead = pending_->ahead.find(buildIndex); ahead != pending_->ahead.end()) {
    file = std::make_unique<SceneFile>(std::move(ahead->second));
    // A file read ahead serves one load; the next load of the same scene reads the disk again.
    pending_->ahead.erase(ahead);
  } else {
    file = std::make_unique<SceneFile>(SceneFile::Read(root_ / "scenes" / (name + ".json"),
                                                       "scenes/" + name + ".json", SceneFile::Kind::Scene));
  }
  // Resolving can add errors of its own, such as a missing template, so ok() is asked again
  // afterwards.
  if (file->ok())
    file->ResolveTemplates([this](std::string_view templateName, std::string& error) {
      return FindTemplate(templateName, error);
    });
  if (file->ok()) return file;
  Report(file->errors());
  Log::Error("scene: " + Quoted(name) + " was not loaded; the current scene stays");
  return nullptr;
}

// The order matters. Build needs a scene that is not running, so it comes before StartScene, and
// the scene is made active first so that hooks run by the start already see it as the active one.
// The file must have passed ReadScene, as nothing here can bring the old scene back.
void SceneManager::SwitchTo(SceneFile& file, int buildIndex) {
  const std::string name = buildList_[buildIndex];
  world_.UnloadAllScenes();
  Scene& scene = world_.AddScene(name, buildIndex);
  file.Build(world_, scene);
  world_.SetActiveScene(scene);
  world_.StartScene(scene);
  Log::Info("scene: loaded " + Quoted(name));
}

bool SceneManager::HasQueuedLoad() const {
  return pending_->queued >= 0;
}

void SceneManager::EndOfFrame() {
  // A scene that asks for another while it starts (a screen that only passes through) is replaced in
  // the same frame, so it never draws; the bound keeps two scenes that load each other from spinning.
  constexpr int kChainedLoads = 4;
  for (int chained = 0; chained < kChainedLoads && pending_->queued >= 0; ++chained) {
    const int index = pending_->queued;
    // Emptied before the load, so that a LoadScene called by the starting scene is kept for the
    // next round. After four rounds, a load still queued waits for the next frame.
    pending_->queued = -1;
    LoadNow(index);
  }
  // Switching scenes runs game hooks, which may start more loads: walk by index and take a job out
  // before switching.
  for (size_t i = 0; i < pending_->jobs.size();) {
    Pending::Job& job = pending_->jobs[i];
    // A job shows 0.3, 0.6 and 0.9 on its first three frames and may switch on the third. If
    // activation is held back, it stays at 0.9 until a later frame finds it allowed.
    job.steps = std::min(job.steps + 1, kStepsToRead);
    job.load->progress_ = std::min(kReadProgress, kProgressStep * static_cast<float>(job.steps));
    if (job.steps < kStepsToRead || !job.load->allowSceneActivation) {
      ++i;
      continue;
    }
    job.load->progress_ = kReadProgress;
    Pending::Job taken = std::move(job);
    // After this `job` no longer refers to the taken entry, so only `taken` is used below. The
    // index stays put, because the next job has moved into this place.
    pending_->jobs.erase(pending_->jobs.begin() + static_cast<std::ptrdiff_t>(i));
    SwitchTo(*taken.file, taken.buildIndex);
    // Set after the switch, so a caller who sees isDone() on a load that did not fail finds the
    // scene already started.
    taken.load->progress_ = 1.f;
    taken.load->done_ = true;
  }
}

std::string SceneManager::ActiveSceneName() const {
  Scene* scene = world_.ActiveScene();
  return scene && scene != &world_.PersistentScene() ? scene->name() : std::string();
}

int SceneManager::ActiveSceneBuildIndex() const {
  Scene* scene = world_.ActiveScene();
  return scene ? scene->buildIndex() : -1;
}

// When the template's file is bad, FindTemplate has already reported its lines; the summary in
// `error` is added after them.
GameObject* SceneManager::LoadTemplate(std::string_view name) {
  lastErrors_.clear();
  std::string error;
  GameObject* root = FindTemplate(name, error);
  if (!root) Report({error});
  return root;
}

// The name is checked before it becomes part of a path. The store keeps handles rather than
// pointers, so a template destroyed meanwhile is noticed and read again.
GameObject* SceneManager::FindTemplate(std::string_view name, std::string& error) {
  if (!IsSafeAssetName(name)) {
    error = "bad template name " + Quoted(name) + " (" + kNameRule + ")";
    return nullptr;
  }
  if (auto it = templates_.find(name); it != templates_.end()) {
    if (auto* root = dynamic_cast<GameObject*>(Object::Resolve(it->second))) return root;
    templates_.erase(it);  // someone destroyed it; read it again
  }
  // Holds the templates whose references are being resolved right now. If A uses B and B uses A,
  // the list is [A, B] when A is asked for again, and the lookup fails instead of recursing
  // without end.
  if (std::find(templatesLoading_.begin(), templatesLoading_.end(), name) != templatesLoading_.end()) {
    error = "template " + Quoted(name) + " refers back to itself through its templates (break the loop)";
    return nullptr;
  }
  const std::string fileName = "templates/" + std::string(name) + ".json";
  std::filesystem::path path = root_ / "templates" / (std::string(name) + ".json");
  if (std::error_code missing; !std::filesystem::exists(path, missing)) {
    std::vector<std::string> known;
    // Gathers the existing template names only for the hint. If the folder cannot be listed, the
    // list stays empty and the general advice is given.
    std::error_code ec;
    for (std::filesystem::directory_iterator it(root_ / "templates", ec), end; !ec && it != end;
         it.increment(ec))
      if (it->path().extension() == ".json") known.push_back(it->path().stem().string());
    std::string hint = DidYouMean(name, known);
    error = "no template " + Quoted(name) + ": " + fileName + " does not exist" +
            (hint.empty() ? " (add the file or fix the name)" : hint);
    return nullptr;
  }
  SceneFile file = SceneFile::Read(path, fileName, SceneFile::Kind::Template);
  templatesLoading_.emplace_back(name);
  if (file.ok())
    file.ResolveTemplates(
        [this](std::string_view inner, std::string& innerError) { return FindTemplate(inner, innerError); });
  // Taken off before the result is checked, so the error return below cannot leave the name behind
  // and make a later try look like a loop.
  templatesLoading_.pop_back();
  if (!file.ok()) {
    Report(file.errors());
    error = "template " + Quoted(name) + " has errors (" + fileName + ", listed above)";
    return nullptr;
  }
  std::vector<GameObject*> roots;
  file.Build(world_, world_.TemplateScene(), &roots);
  assert(roots.size() == 1 && "a checked template file has one root");
  templates_.emplace(std::string(name), roots.front()->GetHandle());
  return roots.front();
}

std::string SceneManager::TemplateNameOf(const GameObject& root) const {
  for (auto& [name, handle] : templates_)
    if (handle == root.GetHandle()) return name;
  return {};
}

// Adds to lastErrors_ without clearing it, so the errors of a nested template stand before those
// of the file that uses it. The public operations clear the list when they begin.
void SceneManager::Report(const std::vector<std::string>& errors) {
  for (const std::string& line : errors) {
    Log::Error(line);
    lastErrors_.push_back(line);
  }
}

}  // namespace tps
