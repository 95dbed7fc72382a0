#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tps {

class GameObject;
class Scene;
class World;

/// A scene or template file (JSON, see docs/scene-format.md), read and checked as a whole before anything
/// is built, so a bad file builds nothing. Each error reads "FILE: /json/pointer: what is wrong (fix)".
class SceneFile {
 public:
  enum class Kind { Scene, Template };
  /// Finds a loaded template's root by name; null with `error` set when there is none.
  using TemplateLookup = std::function<GameObject*(std::string_view name, std::string& error)>;

  /// Parses and checks `text`; `fileName` (as "scenes/MM.json") starts every error.
  static SceneFile Parse(std::string_view text, std::string fileName, Kind kind = Kind::Scene);
  /// Reads the file at `path` and parses it.
  static SceneFile Read(const std::filesystem::path& path, std::string fileName, Kind kind = Kind::Scene);

  SceneFile(SceneFile&&) noexcept;
  SceneFile& operator=(SceneFile&&) noexcept;
  ~SceneFile();

  /// No errors so far.
  bool ok() const { return errors_.empty(); }
  /// The errors found, at most a screenful; a last line counts the ones left out.
  const std::vector<std::string>& errors() const { return errors_; }
  const std::string& fileName() const { return fileName_; }
  /// The names after "template:" in the file, in file order, each once.
  std::vector<std::string> TemplateNames() const;

  /// Points the "template:NAME" references at loaded templates; false (with errors) when one is missing.
  /// Needed before Build when the file has any.
  bool ResolveTemplates(const TemplateLookup& lookup);
  /// Makes the file's objects in `scene`, which must not be running (so no hook runs here); objects the
  /// file marks inactive are switched off. False, with nothing built, when the file has errors.
  bool Build(World& world, Scene& scene, std::vector<GameObject*>* roots = nullptr);
  /// Logs every error at error level.
  void LogErrors() const;

 private:
  struct Parsed;
  explicit SceneFile(std::string fileName);
  void AddError(const std::string& pointer, const std::string& message);

  std::string fileName_;
  std::vector<std::string> errors_;
  size_t errorCount_ = 0;
  std::unique_ptr<Parsed> parsed_;
  bool templatesResolved_ = false;
};

}  // namespace tps
