/*
 * Keeps one process-wide store of clips and controllers, filled from JSON files on first lookup or
 * directly from code. A lookup tries the store, then reads, checks and prepares the file, and
 * stores the result even when it is null. Controllers resolve their clips through the same lookup,
 * so loading one can load clips as well. Callers share ownership of what they get, so replacing or
 * clearing an entry does not destroy an object still in use.
 */
#include "platform/animation/AnimationLibrary.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/animation/ClipFileReader.h"
#include "platform/animation/ControllerFileReader.h"
#include "platform/device/Log.h"
#include "platform/scene/JsonText.h"
#include "platform/scene/SceneFieldReader.h"
#include "platform/scene/SceneNames.h"

namespace tps {
namespace {

// Limits the log only; lastErrors keeps the full list. With 25 problems, 20 are logged and one
// more line says 5 are left.
constexpr size_t kMaxLoggedErrors = 20;

using ClipSourceFn = AnimatorController::ClipSource;

struct LibraryState {
  std::string directory = std::string(TPS_ASSETS_DIR) + "/animation";
  // Names that failed stay in as null, so each is reported once.
  std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
  std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
  std::vector<std::string> lastErrors;
};

// Built on first use, so it is ready even for a caller that runs during static initialization.
LibraryState& State() {
  static LibraryState state;
  return state;
}

/// "animation/clips/Run.json": the file as the messages show it, from the assets folder down.
std::string Shown(std::string_view folder, std::string_view name) {
  std::filesystem::path dir(State().directory);
  // A directory ending in a slash has an empty filename, so "assets/animation/" takes "animation"
  // from its parent path instead.
  std::string top = dir.filename().empty() ? dir.parent_path().filename().string() : dir.filename().string();
  return top + "/" + std::string(folder) + "/" + std::string(name) + ".json";
}

// Replaces the previous problems instead of adding to them. A missing file does not come through
// here: the finders log a warning and lastErrors stays as it was.
void Report(const std::string& where, const std::vector<std::string>& problems) {
  LibraryState& state = State();
  state.lastErrors.clear();
  for (const std::string& p : problems) state.lastErrors.push_back(where + ": " + p);
  for (size_t i = 0; i < state.lastErrors.size() && i < kMaxLoggedErrors; ++i)
    Log::Error(state.lastErrors[i]);
  if (state.lastErrors.size() > kMaxLoggedErrors)
    Log::Error(where + ": ... and " + std::to_string(state.lastErrors.size() - kMaxLoggedErrors) +
               " more problems");
}

enum class FileState { Read, Missing, Broken };

/// Parses `folder/NAME.json`. Missing: `why` says what to do; broken: its syntax error is reported.
FileState ReadJson(std::string_view folder, std::string_view name, AnimationJson::Json& out,
                   std::string& why) {
  std::string shown = Shown(folder, name);
  // The name is checked before it becomes part of a path, and a rejected name is treated like a
  // missing file.
  if (!IsSafeAssetName(name)) {
    why = "\"" + std::string(name) + "\" is not a file name (use letters, digits, spaces, '_', '.' and '-')";
    return FileState::Missing;
  }
  std::ifstream file(std::filesystem::path(State().directory) / folder / (std::string(name) + ".json"));
  if (!file) {
    why = "there is no " + shown + "; write it, or add it in code before it is used";
    return FileState::Missing;
  }
  std::stringstream text;
  text << file.rdbuf();
  // Runs on the raw text, so a document that fails the nesting check never reaches the parser.
  if (std::string deep; !CheckJsonNesting(text.str(), deep)) {
    Report(shown, {deep});
    return FileState::Broken;
  }
  try {
    out = AnimationJson::Json::parse(text.str());
    return FileState::Read;
  } catch (const std::exception& error) {
    Report(shown, {SceneFieldReader::SyntaxMessage(error)});
    return FileState::Broken;
  }
}

// Adapts the two-argument FindClip for AnimatorController::Prepare. If a clip fails to load during
// that call, its own report comes first, and a later report for the controller replaces it in
// lastErrors.
ClipSourceFn Clips() {
  return [](std::string_view clip, std::string& why) { return AnimationLibrary::FindClip(clip, why); };
}

}  // namespace

std::shared_ptr<const AnimationClip> AnimationLibrary::FindClip(std::string_view name) {
  std::string why;
  return FindClip(name, why);
}

std::shared_ptr<const AnimationClip> AnimationLibrary::FindClip(std::string_view name, std::string& why) {
  LibraryState& state = State();
  std::string shown = Shown("clips", name);
  auto found = state.clips.find(name);
  if (found == state.clips.end()) {
    std::shared_ptr<AnimationClip> clip;
    AnimationJson::Json json;
    std::string missing;
    FileState file = ReadJson("clips", name, json, missing);
    if (file == FileState::Missing)
      Log::Warning("animation: no clip \"" + std::string(name) + "\" (" + missing + ")");
    if (file == FileState::Read) {
      std::vector<std::string> problems;
      AnimationClip read = ClipFileReader::Read(json, std::string(name), problems);
      // Prepare runs only on a clip the reader accepted, so errors about half-read fields are not
      // piled on top of the real ones.
      if (problems.empty()) read.Prepare(problems);
      if (problems.empty())
        clip = std::make_shared<AnimationClip>(std::move(read));
      else
        Report(shown, problems);
    }
    // A null is stored too, so a file written after a failed lookup is not noticed until Clear or
    // SetDirectory. AddClip can also replace the null.
    found = state.clips.emplace(std::string(name), clip).first;
  }
  // Filled in on every failed lookup, including those answered from the stored null, so each
  // controller naming the clip gets a reason.
  if (!found->second)
    why = "clip \"" + std::string(name) + "\" cannot be used (" + shown + " is missing or has errors)";
  return found->second;
}

std::shared_ptr<const AnimatorController> AnimationLibrary::FindController(std::string_view name) {
  LibraryState& state = State();
  // A stored null returns here without touching the disk or logging, which keeps repeated lookups
  // of a failed name cheap.
  if (auto found = state.controllers.find(name); found != state.controllers.end()) return found->second;
  std::shared_ptr<AnimatorController> controller;
  AnimationJson::Json json;
  std::string missing;
  FileState file = ReadJson("controllers", name, json, missing);
  if (file == FileState::Missing)
    Log::Warning("animation: no controller \"" + std::string(name) + "\" (" + missing + ")");
  if (file == FileState::Read) {
    std::vector<std::string> problems;
    AnimatorController read = ControllerFileReader::Read(json, std::string(name), problems);
    if (problems.empty()) read.Prepare(Clips(), problems);
    if (problems.empty())
      controller = std::make_shared<AnimatorController>(std::move(read));
    else
      Report(Shown("controllers", name), problems);
  }
  state.controllers.emplace(std::string(name), controller);
  return controller;
}

// Nothing is stored unless the clip has a name and passes Prepare, so a failed add leaves any
// existing entry of that name in place.
bool AnimationLibrary::AddClip(AnimationClip clip) {
  std::vector<std::string> problems;
  if (clip.name.empty()) problems.push_back("/name: empty (give the clip a name)");
  clip.Prepare(problems);
  if (!problems.empty()) {
    Report("animation: clip \"" + clip.name + "\"", problems);
    return false;
  }
  // The key is copied out first because the clip itself is moved into the shared object.
  std::string name = clip.name;
  // Overwrites a null left by an earlier failed lookup as well as a real clip; a plain insert
  // would keep the old entry.
  State().clips.insert_or_assign(std::move(name), std::make_shared<AnimationClip>(std::move(clip)));
  return true;
}

bool AnimationLibrary::AddController(AnimatorController controller) {
  std::vector<std::string> problems;
  if (controller.name.empty()) problems.push_back("/name: empty (give the controller a name)");
  // Clip names are looked up now, so clips made in code have to be added before the controller
  // that uses them.
  controller.Prepare(Clips(), problems);
  if (!problems.empty()) {
    Report("animation: controller \"" + controller.name + "\"", problems);
    return false;
  }
  std::string name = controller.name;
  State().controllers.insert_or_assign(std::move(name),
                                       std::make_shared<AnimatorController>(std::move(controller)));
  return true;
}

const std::string& AnimationLibrary::Directory() {
  return State().directory;
}

// Stored entries belong to the old folder, and names that failed there deserve a new look, so the
// store is emptied. Set the directory before adding anything from code, or those additions are
// lost.
void AnimationLibrary::SetDirectory(std::string directory) {
  State().directory = std::move(directory);
  Clear();
}

void AnimationLibrary::Clear() {
  LibraryState& state = State();
  state.clips.clear();
  state.controllers.clear();
  state.lastErrors.clear();
}

const std::vector<std::string>& AnimationLibrary::LastErrors() {
  return State().lastErrors;
}

}  // namespace tps
