#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace tps {

class Scene;
struct TypeInfo;

/// A scene object: a name, tag and layer, an activation state, a place in the hierarchy, a transform and
/// the components that give it behaviour. A scene owns its root objects; objects own their children.
class GameObject : public Object {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  Transform transform{*this};

  bool activeSelf() const { return activeSelf_; }
  /// Active itself and through every parent, and part of a loaded scene.
  bool activeInHierarchy() const;
  /// Activates or deactivates the object; hooks run for the behaviours whose state changes.
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  /// Moves the object under `parent` (null: to the root of its scene). With `worldPositionStays` the
  /// world position and rotation are kept.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  /// The child with that name, or a path of names separated by '/'; null when absent.
  GameObject* Find(std::string_view path) const;
  /// The first object named `name` below this one, nearest level first in each branch: this object's
  /// children, then depth first through each child's (a rig's bone by name).
  GameObject* FindDescendant(std::string_view name) const;
  GameObject& Root();
  Scene* scene() const { return scene_; }
  /// The object's path of names from its scene root, "/Root/Child".
  std::string Path() const;

  template <class T>
  T* AddComponent() {
    return static_cast<T*>(AddComponent(T::StaticType()));
  }
  /// Adds a component of a reflected type; runs its created/activated hooks when the object is active.
  Component* AddComponent(const TypeInfo& type);
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  Component* GetComponent(const TypeInfo& type) const;
  template <class T>
  T* GetComponent() const {
    return static_cast<T*>(GetComponent(T::StaticType()));
  }
  /// Depth first, this object first; inactive children only when asked.
  Component* GetComponentInChildren(const TypeInfo& type, bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    return static_cast<T*>(GetComponentInChildren(T::StaticType(), includeInactive));
  }
  Component* GetComponentInParent(const TypeInfo& type) const;
  template <class T>
  T* GetComponentInParent() const {
    return static_cast<T*>(GetComponentInParent(T::StaticType()));
  }
  void GetComponentsInChildren(const TypeInfo& type, bool includeInactive,
                               std::vector<Component*>& out) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<Component*> found;
    GetComponentsInChildren(T::StaticType(), includeInactive, found);
    std::vector<T*> typed;
    for (Component* c : found) typed.push_back(static_cast<T*>(c));
    return typed;
  }

  bool CompareTag(std::string_view other) const { return tag == other; }
  /// True once Destroy has been asked for; the object goes away at the end of the frame.
  bool IsDestroyPending() const { return destroyPending_; }

 private:
  friend class World;
  friend class Scene;
  friend class Component;

  void PropagateActivation(bool nowActive);
  void SetSceneRecursive(Scene* scene);

  bool activeSelf_ = true;
  bool destroyPending_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

using GameObjectRef = Ref<GameObject>;

template <>
struct TypeNameOf<GameObject> {
  static const char* Get() { return "GameObject"; }
};

}  // namespace tps
