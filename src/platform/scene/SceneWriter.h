#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace tps {

class GameObject;
class Scene;

/// Writes live object trees as scene files through reflection, in the format SceneFile reads. Only values
/// that differ from the defaults are written, so build -> write -> load -> write gives the same text.
class SceneWriter {
 public:
  /// The name of a loaded template whose root this is, or empty.
  using TemplateNameOf = std::function<std::string(const GameObject& root)>;

  /// Template names come from the current scene manager unless `templateName` is set.
  explicit SceneWriter(TemplateNameOf templateName = {});

  /// A scene file of the scene's root objects.
  std::string WriteScene(const Scene& scene);
  /// A template file of one root object and its children.
  std::string WriteTemplate(const GameObject& root);
  /// A file of these root objects and their children.
  std::string Write(const std::vector<const GameObject*>& roots);
  /// Writes the text to `path`; false (logged) when the file cannot be written.
  static bool SaveFile(const std::filesystem::path& path, const std::string& text);

  /// The warnings of the last write (references that could not be written); they are logged too.
  const std::vector<std::string>& warnings() const { return warnings_; }

 private:
  TemplateNameOf templateName_;
  std::vector<std::string> warnings_;
};

}  // namespace tps
