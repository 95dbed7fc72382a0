#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"

namespace tps {

class GameObject;
class SceneFile;
class Scene;
class World;

/// A scene loading in the background. Progress climbs to 0.9 while the file is read; with
/// `allowSceneActivation` the switch happens at the end of a frame and the load is done.
class AsyncLoad {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool failed() const { return failed_; }
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return sceneName_; }

 private:
  friend class SceneManager;
  std::string sceneName_;
  float progress_ = 0;
  bool done_ = false;
  bool failed_ = false;
};

/// Scenes by name or build index from the build list under the assets folder, and templates by name.
/// Only names in the build list load; a name never reaches a path outside the assets folder.
class SceneManager {
 public:
  SceneManager(World& world, std::filesystem::path assetsRoot);
  ~SceneManager();

  /// Reads `scenes/build.json`. False (with the error logged) when it is missing or bad.
  bool ReadBuildList();
  /// Starts reading the scenes the build list names under "readAtStart" (those a start passes through)
  /// on worker threads; a load of one of them takes the file read, and reports its errors as usual.
  void ReadStartScenesAhead();
  const std::vector<std::string>& BuildList() const { return buildList_; }
  /// The build index of a scene name, -1 when it is not in the list.
  int BuildIndexOf(std::string_view name) const;

  /// Loads a scene as the only one (persistent objects stay) at the end of this frame.
  void LoadScene(std::string_view name);
  void LoadScene(int buildIndex);
  /// Starts a background load; null when the name is not in the build list.
  std::shared_ptr<AsyncLoad> LoadSceneAsync(std::string_view name);
  /// Loads at once, between frames (start-up, scripts). False when the scene is unknown or invalid:
  /// then nothing changes.
  bool LoadSceneNow(std::string_view name);
  bool LoadSceneNow(int buildIndex);

  /// The active scene's name; empty while only the persistent scene is loaded.
  std::string ActiveSceneName() const;
  /// The active scene's build index; -1 while only the persistent scene is loaded.
  int ActiveSceneBuildIndex() const;

  /// A template from `templates/NAME.json`, read once and kept in the template store. Null (logged)
  /// when it is missing or invalid.
  GameObject* LoadTemplate(std::string_view name);
  /// The name a loaded template's root was loaded by, or empty (the scene writer uses it).
  std::string TemplateNameOf(const GameObject& root) const;
  /// The errors of the latest scene load, template load or build-list read, as logged
  /// ("FILE: POINTER: problem"); empty when it went well.
  const std::vector<std::string>& LastErrors() const { return lastErrors_; }

  /// Runs pending loads; the app calls it at the end of each frame.
  void EndOfFrame();
  /// True when a LoadScene waits for the end of this frame (the active scene is about to be replaced).
  bool HasQueuedLoad() const;

  /// The scene manager of the running app.
  static SceneManager& Current();
  static SceneManager* CurrentOrNull();

 private:
  struct Pending;
  /// The build index, or -1 with the warning logged.
  int CheckedIndex(std::string_view name) const;
  int CheckedIndex(int buildIndex) const;
  /// The scene file, checked and with its templates loaded; null (errors logged) when it is bad.
  std::unique_ptr<SceneFile> ReadScene(int buildIndex);
  void SwitchTo(SceneFile& file, int buildIndex);
  bool LoadNow(int buildIndex);
  GameObject* FindTemplate(std::string_view name, std::string& error);
  void Report(const std::vector<std::string>& errors);

  World& world_;
  std::filesystem::path root_;
  std::vector<std::string> buildList_;
  std::vector<int> readAtStart_;      // build indices
  std::unique_ptr<Pending> pending_;  // queued and background loads
  std::map<std::string, Handle, std::less<>> templates_;
  std::vector<std::string> templatesLoading_;
  std::vector<std::string> lastErrors_;
  SceneManager* previous_ = nullptr;
};

}  // namespace tps
