#pragma once
#include <memory>
#include <string>
#include <vector>

namespace tps {

class GameObject;

/// A loaded scene: its name, build index and root objects, in file order.
class Scene {
 public:
  Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}
  ~Scene();

  const std::string& name() const { return name_; }
  int buildIndex() const { return buildIndex_; }
  const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
  /// The file the scene was read from; empty for a scene made in code.
  const std::string& file() const { return file_; }
  void SetFile(std::string file) { file_ = std::move(file); }
  /// The root with that name, or a '/'-separated path below it.
  GameObject* Find(std::string_view path) const;
  /// True while the scene is being unloaded: the destroy hooks of its objects run then, and a hook that
  /// would start something new (a respawn) should not.
  bool isUnloading() const { return unloading_; }

 private:
  friend class World;
  friend class GameObject;
  std::string name_;
  int buildIndex_;
  std::string file_;
  bool running_ = false;  // objects in it may be active; false for the template store
  bool unloading_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace tps
