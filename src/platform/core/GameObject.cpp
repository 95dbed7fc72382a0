/*
 * Keeps the tree of game objects: a parent owns its children and components, a scene owns its
 * roots, and the parent and scene pointers only look back. Whether an object is active is not
 * stored but worked out by walking up to the root's scene. SetActive and SetParent therefore
 * compare the answer before and after their change, and pass a difference to PropagateActivation,
 * which has the World activate or deactivate the components.
 */
#include "platform/core/GameObject.h"

#include <cassert>

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace tps {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() {
  // Children and components go first, while this object's handle still resolves.
  children_.clear();
  components_.clear();
}

// The scene is asked only at the root, so a root without a scene, or in one that is not running,
// makes its whole tree inactive.
bool GameObject::activeInHierarchy() const {
  if (!activeSelf_) return false;
  if (parent_) return parent_->activeInHierarchy();
  return scene_ && scene_->running_;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool before = activeInHierarchy();
  activeSelf_ = active;
  World& world = World::Current();
  world.MarkStructureChanged();
  bool after = activeInHierarchy();
  // Under an inactive parent only the object's own flag changes, and no hooks are due.
  if (before == after) return;
  world.MarkTagsChangedIn(*this);
  PropagateActivation(after);
}

// Activation goes from parent to children, deactivation from children to parent. Hooks may destroy
// or move objects, so the loops run over a copied list of references and check that each child
// still exists and still belongs here.
void GameObject::PropagateActivation(bool nowActive) {
  World& world = World::Current();
  if (nowActive) {
    world.ActivateComponents(*this);
    std::vector<GameObjectRef> kids;
    for (auto& child : children_) kids.emplace_back(child.get());
    for (GameObjectRef& kid : kids) {
      GameObject* child = kid.Get();
      if (child && child->parent_ == this && child->activeInHierarchy()) child->PropagateActivation(true);
    }
  } else {
    std::vector<GameObjectRef> kids;
    for (auto& child : children_) kids.emplace_back(child.get());
    for (GameObjectRef& kid : kids) {
      GameObject* child = kid.Get();
      // This object already counts as inactive, so activeInHierarchy would be false for every
      // child. The child's own flag tells whether it was active along with its parent; one
      // switched off by itself is skipped.
      if (child && child->parent_ == this && child->activeSelf_) child->PropagateActivation(false);
    }
    world.DeactivateComponents(*this);
  }
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  for (GameObject* p = newParent; p; p = p->parent_)
    assert(p != this && "an object cannot become a child of itself or of its own children");
  World& world = World::Current();
  // The world pose is read while the old parent still applies.
  glm::vec3 position = transform.Position();
  glm::quat rotation = transform.Rotation();
  bool before = activeInHierarchy();

  // Ownership is held here between the old owner and the new one; the object would be destroyed if
  // it were dropped.
  std::unique_ptr<GameObject> self = world.DetachObject(*this);
  // An object that becomes a root stays in its present scene.
  Scene* targetScene = newParent ? newParent->scene_ : scene_;
  parent_ = newParent;
  if (newParent) {
    newParent->children_.push_back(std::move(self));
  } else {
    assert(targetScene && "an object without a scene cannot become a root");
    targetScene->roots_.push_back(std::move(self));
  }
  // Each object keeps its own scene pointer, so the whole subtree is updated. This comes before
  // the second activity check, which reads the root's scene.
  SetSceneRecursive(targetScene);
  if (worldPositionStays) {
    transform.SetPosition(position);
    transform.SetRotation(rotation);
  }
  world.MarkStructureChanged();
  bool after = activeInHierarchy();
  // A move between two active parents runs no activation hooks.
  if (before != after) PropagateActivation(after);
}

void GameObject::SetSceneRecursive(Scene* scene) {
  scene_ = scene;
  for (auto& child : children_) child->SetSceneRecursive(scene);
}

// An empty path gives this object. "A/B" takes the first child named A and looks for B only there;
// a second child named A is not tried.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* current = this;
  while (!path.empty() && current) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    const GameObject* next = nullptr;
    for (auto& child : current->children_)
      if (child->name == part) {
        next = child.get();
        break;
      }
    current = next;
  }
  return const_cast<GameObject*>(current);
}

// All direct children are checked before going deeper, but then one branch is searched to its end
// before the next. With children X and Y, a match far below X wins over a direct child of Y.
GameObject* GameObject::FindDescendant(std::string_view name) const {
  for (const auto& child : children_)
    if (child->name == name) return child.get();
  for (const auto& child : children_)
    if (GameObject* found = child->FindDescendant(name)) return found;
  return nullptr;
}

GameObject& GameObject::Root() {
  GameObject* g = this;
  while (g->parent_) g = g->parent_;
  return *g;
}

std::string GameObject::Path() const {
  std::string path = "/" + name;
  for (const GameObject* p = parent_; p; p = p->parent_) path = "/" + p->name + path;
  return path;
}

Component* GameObject::AddComponent(const TypeInfo& type) {
  assert(type.create && "only concrete component types can be added");
  std::unique_ptr<Component> component = type.create();
  // The owner must be set before activation, since hooks may ask for their game object. On an
  // inactive object the hooks wait until it is activated.
  component->owner_ = this;
  Component* added = component.get();
  components_.push_back(std::move(component));
  World& world = World::Current();
  world.MarkStructureChanged();
  if (activeInHierarchy()) world.ActivateComponent(*added);
  return added;
}

// Derived types match too, and the component added first wins.
Component* GameObject::GetComponent(const TypeInfo& type) const {
  for (auto& c : components_)
    if (c->Type().IsA(type)) return c.get();
  return nullptr;
}

// Without includeInactive, an inactive object ends the search of its whole branch.
Component* GameObject::GetComponentInChildren(const TypeInfo& type, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (Component* c = GetComponent(type)) return c;
  for (auto& child : children_)
    if (Component* c = child->GetComponentInChildren(type, includeInactive)) return c;
  return nullptr;
}

Component* GameObject::GetComponentInParent(const TypeInfo& type) const {
  for (const GameObject* g = this; g; g = g->parent_)
    if (Component* c = g->GetComponent(type)) return c;
  return nullptr;
}

// Results are appended to what the list already holds, each object's own components before those
// of its children.
void GameObject::GetComponentsInChildren(const TypeInfo& type, bool includeInactive,
                                         std::vector<Component*>& out) const {
  if (!includeInactive && !activeInHierarchy()) return;
  for (auto& c : components_)
    if (c->Type().IsA(type)) out.push_back(c.get());
  for (auto& child : children_) child->GetComponentsInChildren(type, includeInactive, out);
}

}  // namespace tps
