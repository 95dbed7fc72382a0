/*
 * Owns the scenes, creates, copies and destroys the objects in them, and runs their components'
 * hooks frame by frame. Activation makes a component created and live; live behaviours are
 * gathered into one list per frame hook, which Frame runs between its system phases. Version
 * counters record changes to structure, tags and frame lists, so kept search results and lists are
 * rebuilt only when next asked for. Hooks can create or destroy anything, so loops that call them
 * work on snapshots of handles or references and resolve each one just before use.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <cassert>

#include "platform/core/Behaviour.h"
#include "platform/device/Log.h"
#include "platform/time/Time.h"

namespace tps {
namespace {

World* current = nullptr;
constexpr int kMaxFixedStepsPerFrame = 8;
constexpr int kMaxDestroyRounds = 16;

// Visits the object before its children, inactive ones included. It iterates the live child lists,
// so fn must not add, remove or destroy objects.
template <class Fn>
void ForEachObject(const GameObject& object, Fn& fn) {
  fn(object);
  for (auto& child : object.children()) ForEachObject(*child, fn);
}

}  // namespace

// The new world becomes the current one and remembers the one before it. The persistent scene is
// scenes_[0] for the world's whole life and runs at once. The template store stays out of scenes_,
// so searches and frame lists do not reach it, and its running_ stays false, so its objects are
// not active.
World::World()
    : routines_([this](Handle owner, const std::string& what) {
        ReportError(static_cast<Component*>(Object::Resolve(owner)), what, "a routine");
      }) {
  previous_ = current;
  current = this;
  Time::Reset();
  scenes_.push_back(std::make_unique<Scene>("DontDestroyOnLoad", -1));
  scenes_.front()->running_ = true;
  templates_ = std::make_unique<Scene>("Templates", -1);
  activeScene_ = scenes_.front().get();
}

World::~World() {
  // Routines and delayed calls are dropped first, so none is left pending while the objects they
  // belong to are torn down.
  routines_.Clear();
  invokes_.Clear();
  // Scenes go in reverse so later scenes' destroyed hooks still find the persistent objects.
  while (scenes_.size() > 1) UnloadScene(*scenes_.back());
  for (auto& root :
       std::vector<GameObjectRef>(scenes_.front()->roots_.begin(), scenes_.front()->roots_.end()))
    if (GameObject* g = root.Get()) DestroyNow(*g);
  scenes_.clear();
  templates_.reset();
  // Hooks that ran during the teardown may have started new routines, so these are cleared once
  // more.
  routines_.Clear();
  // Worlds nest like a stack: the inner one must be destroyed before the outer one, or current
  // would be set back to the wrong world.
  current = previous_;
}

World& World::Current() {
  assert(current && "no world is running");
  return *current;
}

World* World::CurrentOrNull() {
  return current;
}

// The scene is added stopped, so objects can be built in it before their hooks run; StartScene
// then activates them.
Scene& World::AddScene(std::string name, int buildIndex) {
  scenes_.push_back(std::make_unique<Scene>(std::move(name), buildIndex));
  return *scenes_.back();
}

void World::StartScene(Scene& scene) {
  // Must come before the walk below, because an object counts as active only in a running scene.
  scene.running_ = true;
  MarkStructureChanged();
  MarkTagsChanged();
  // Hooks may add or remove roots while this loop runs, so it walks a copy; a root destroyed by an
  // earlier one's hook resolves to null and is passed over.
  std::vector<GameObjectRef> roots(scene.roots_.begin(), scene.roots_.end());
  for (GameObjectRef& ref : roots)
    if (GameObject* g = ref.Get(); g && g->activeInHierarchy()) g->PropagateActivation(true);
}

void World::UnloadScene(Scene& scene) {
  assert(&scene != scenes_.front().get() && "the persistent scene is never unloaded");
  std::vector<GameObjectRef> roots(scene.roots_.begin(), scene.roots_.end());
  // Set before the first object goes, so that destroy hooks can see through isUnloading that the
  // whole scene is ending.
  scene.unloading_ = true;
  for (GameObjectRef& ref : roots)
    if (GameObject* g = ref.Get()) DestroyNow(*g);
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s.get() == &scene; });
  // The active scene falls back to the persistent one before the erase, so activeScene_ does not
  // dangle. The erase deletes the scene, and the caller's reference is dead from then on.
  if (activeScene_ == &scene) activeScene_ = scenes_.front().get();
  if (it != scenes_.end()) scenes_.erase(it);
  MarkStructureChanged();
  MarkTagsChanged();
}

void World::UnloadAllScenes() {
  while (scenes_.size() > 1) UnloadScene(*scenes_.back());
}

GameObject* World::CreateGameObject(std::string name, GameObject* parent) {
  if (parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    GameObject* g = object.get();
    g->parent_ = parent;
    g->scene_ = parent->scene_;
    parent->children_.push_back(std::move(object));
    MarkStructureChanged();
    MarkTagsChanged();  // its tag may be set next
    return g;
  }
  return CreateRootIn(*activeScene_, std::move(name));
}

GameObject* World::CreateRootIn(Scene& scene, std::string name) {
  auto object = std::make_unique<GameObject>(std::move(name));
  GameObject* g = object.get();
  g->scene_ = &scene;
  scene.roots_.push_back(std::move(object));
  MarkStructureChanged();
  MarkTagsChanged();
  return g;
}

// Hands ownership of the object to the caller. parent_ is cleared but scene_ still names the old
// scene, so a caller that keeps the object must set its scene and put it in a new list.
std::unique_ptr<GameObject> World::DetachObject(GameObject& object) {
  auto& siblings = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](auto& p) { return p.get() == &object; });
  assert(it != siblings.end() && "object is not where its parent says it is");
  std::unique_ptr<GameObject> owned = std::move(*it);
  siblings.erase(it);
  ++listsWanted_;  // what was under it leaves the lists or moves in their order
  MarkTagsChangedIn(object);
  object.parent_ = nullptr;
  MarkStructureChanged();
  return owned;
}

// Copying: build the tree first, then point references into the original tree at the copy.
struct World::CopyMap {
  std::vector<std::pair<Handle, Handle>> pairs;
  // A handle from outside the copied tree comes back unchanged, so the copy goes on pointing at
  // the same outside object as the original.
  Handle Find(Handle h) const {
    for (auto& [from, to] : pairs)
      if (from == h) return to;
    return h;
  }
  std::vector<std::pair<const Component*, Component*>> components;
};

// Builds objects and components without running hooks, and records each old and new handle. Field
// values are left to InstantiatePlaced, since a field may refer to an object further on in the
// tree that has no copy yet. The copies have no scene until SetSceneRecursive gives them one.
std::unique_ptr<GameObject> World::CopyTree(const GameObject& original, CopyMap& map) {
  auto copy = std::make_unique<GameObject>(original.name);
  copy->tag = original.tag;
  copy->layer = original.layer;
  copy->transform.localPosition = original.transform.localPosition;
  copy->transform.localRotation = original.transform.localRotation;
  copy->transform.localScale = original.transform.localScale;
  map.pairs.emplace_back(original.GetHandle(), copy->GetHandle());
  for (auto& c : original.components()) {
    assert(c->Type().create && "a component in a copied tree has no factory");
    std::unique_ptr<Component> cc = c->Type().create();
    map.pairs.emplace_back(c->GetHandle(), cc->GetHandle());
    map.components.emplace_back(c.get(), cc.get());
    // The component is attached directly, so that Awake cannot run before its fields have been
    // copied.
    cc->owner_ = copy.get();
    cc->enabled_ = c->enabled_;
    copy->components_.push_back(std::move(cc));
  }
  copy->activeSelf_ = original.activeSelf_;
  for (auto& child : original.children()) {
    std::unique_ptr<GameObject> childCopy = CopyTree(*child, map);
    childCopy->parent_ = copy.get();
    copy->children_.push_back(std::move(childCopy));
  }
  return copy;
}

namespace {

// Lists are rebuilt element by element, so each reference inside one is mapped too; values of
// other kinds pass through unchanged.
Value Remap(const Value& value, const World::CopyMap& map) {
  if (value.Is<ObjectRefValue>()) return ObjectRefValue{map.Find(value.As<ObjectRefValue>().handle)};
  if (value.Is<Value::List>()) {
    Value::List list;
    for (const Value& v : value.As<Value::List>()) list.push_back(Remap(v, map));
    return list;
  }
  return value;
}

bool HoldsReferences(const FieldType& type) {
  ValueKind k = type.kind == ValueKind::List ? type.element : type.kind;
  return k == ValueKind::GameObject || k == ValueKind::Component;
}

}  // namespace

GameObject* World::Instantiate(const GameObject& original, GameObject* parent) {
  return InstantiatePlaced(original, parent, nullptr, nullptr);
}

GameObject* World::Instantiate(const GameObject& original, const glm::vec3& position,
                               const glm::quat& rotation, GameObject* parent) {
  return InstantiatePlaced(original, parent, &position, &rotation);
}

// The order matters: copy the tree, fill in the fields, link to the parent or active scene, place,
// then activate. Only the top object gets the suffix: a copy of "Crate" is "Crate(Clone)", while
// its children keep their names.
GameObject* World::InstantiatePlaced(const GameObject& original, GameObject* parent,
                                     const glm::vec3* position, const glm::quat* rotation) {
  CopyMap map;
  std::unique_ptr<GameObject> copy = CopyTree(original, map);
  copy->name = original.name + "(Clone)";
  // By now the map holds every handle in the tree, so a reference to any object or component in it
  // finds its copy. A field that cannot be set is logged and the rest are still copied.
  for (auto& [from, to] : map.components) {
    for (const FieldInfo* field : from->Type().AllFields()) {
      if (field->readOnly()) continue;  // worked out by the copy itself
      Value v = field->get(*from);
      if (HoldsReferences(field->type)) v = Remap(v, map);
      std::string error;
      if (!field->set(*to, v, error))
        Log::Error("copy of " + original.name + ": field " + field->name + " was not copied: " + error);
    }
  }
  GameObject* g = copy.get();
  if (parent) {
    g->parent_ = parent;
    g->SetSceneRecursive(parent->scene_);
    parent->children_.push_back(std::move(copy));
  } else {
    g->SetSceneRecursive(activeScene_);
    activeScene_->roots_.push_back(std::move(copy));
  }
  // Placed before its hooks run, so created and activated see the final position.
  if (position) g->transform.SetPosition(*position);
  // World placement needs the parent link made above: under an unrotated, unscaled parent at (10,
  // 0, 0), world position (12, 0, 0) is stored as local (2, 0, 0).
  if (rotation) g->transform.SetRotation(*rotation);
  MarkStructureChanged();
  MarkTagsChangedIn(*g);
  if (g->activeInHierarchy()) g->PropagateActivation(true);
  return g;
}

// Only queues the request; ProcessDestroyQueue carries it out. At time 10 a delay of 2 gives a due
// time of 12, while a delay of zero or less is stored as -1, due at the next processing.
// destroyPending_ is set only for the undelayed case.
void World::Destroy(GameObject* object, double delay) {
  if (!object) return;
  if (delay > 0) {
    destroyQueue_.push_back(PendingDestroy{object->GetHandle(), Time::time() + delay});
    return;
  }
  object->destroyPending_ = true;
  destroyQueue_.push_back(PendingDestroy{object->GetHandle(), -1});
}

void World::Destroy(Component* component, double delay) {
  if (!component) return;
  destroyQueue_.push_back(PendingDestroy{component->GetHandle(), delay > 0 ? Time::time() + delay : -1});
}

void World::DestroyImmediate(GameObject* object) {
  if (object) DestroyNow(*object);
}

void World::DestroyImmediate(Component* component) {
  if (component) DestroyComponentNow(*component);
}

// Deactivates the tree, runs OnDestroy on its created components, then detaches and deletes it.
// Components that were never created get no OnDestroy.
void World::DestroyNow(GameObject& object) {
  GameObjectRef ref(&object);
  if (object.activeInHierarchy()) object.PropagateActivation(false);
  // Destroyed hooks, children first, for every component that was created.
  std::vector<Ref<Component>> created;
  auto collect = [&created](const GameObject& g) {
    for (auto& c : g.components())
      if (c->created_) created.emplace_back(c.get());
  };
  // Each child's branch is gathered parent first, and the object itself comes last: for A with
  // child B and grandchild C the hooks run in the order B, C, A.
  for (auto& child : object.children()) ForEachObject(*child, collect);
  collect(object);
  for (Ref<Component>& c : created) {
    Component* comp = c.Get();
    if (!comp) continue;
    routines_.StopAllOf(comp->GetHandle());
    invokes_.Cancel(comp->GetHandle());
    // Cleared before the hook, so a nested destroy of the same component from inside OnDestroy
    // does not run the hook twice.
    comp->created_ = false;
    Guarded(*comp, "OnDestroy", [comp] { comp->OnDestroy(); });
  }
  GameObject* g = ref.Get();
  if (!g) return;  // a destroyed hook destroyed it already
  auto stopAll = [this](const GameObject& o) {
    for (auto& c : o.components()) {
      routines_.StopAllOf(c->GetHandle());
      invokes_.Cancel(c->GetHandle());
    }
  };
  // A second sweep over all components, because the hooks above may have started routines or
  // delayed calls, and components that were never created were not covered by the first.
  ForEachObject(*g, stopAll);
  // Detached before it is deleted, so the parent's or scene's list no longer holds the object
  // while its destructors run.
  std::unique_ptr<GameObject> owned = DetachObject(*g);
  owned.reset();
}

// Same order as for a whole object: OnDisable if live, stop routines and delayed calls, OnDestroy
// if created, then removal from the owner's list.
void World::DestroyComponentNow(Component& component) {
  Ref<Component> ref(&component);
  if (component.live_) DeactivateComponent(component);
  routines_.StopAllOf(component.GetHandle());
  invokes_.Cancel(component.GetHandle());
  if (component.created_) {
    component.created_ = false;
    Guarded(component, "OnDestroy", [&component] { component.OnDestroy(); });
  }
  // OnDestroy may itself have destroyed the component, and then it must not be touched again.
  if (!ref) return;
  auto& list = component.owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &component; });
  if (it != list.end()) list.erase(it);
  MarkStructureChanged();
}

void World::ProcessDestroyQueue() {
  // Destroyed hooks may destroy more; a bounded number of rounds keeps a loop of them from hanging.
  for (int round = 0; round < kMaxDestroyRounds; ++round) {
    std::vector<Handle> now;
    double t = Time::time();
    // Due requests leave the queue before any hook runs, so hooks can queue more without
    // disturbing this pass; those are picked up in the next round. Whatever is queued in the last
    // round waits for the next call. The small tolerance absorbs rounding in the summed game time.
    std::erase_if(destroyQueue_, [&](const PendingDestroy& d) {
      if (d.due >= 0 && d.due > t + 1e-9) return false;
      now.push_back(d.target);
      return true;
    });
    if (now.empty()) return;
    for (Handle h : now) {
      // An object queued twice, or already gone with its parent, resolves to null; both casts then
      // give null and nothing happens.
      Object* o = Object::Resolve(h);
      if (auto* g = dynamic_cast<GameObject*>(o))
        DestroyNow(*g);
      else if (auto* c = dynamic_cast<Component*>(o))
        DestroyComponentNow(*c);
    }
  }
}

void World::DontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->parent_) {
    Log::Warning("DontDestroyOnLoad only works for root objects: " + object->Path());
    return;
  }
  if (object->scene_ == scenes_.front().get()) return;
  // Moving from one running scene to another leaves the activation unchanged, so no hooks run.
  // They run only when the move changes it, as when the object comes from a scene that has not
  // been started.
  bool before = object->activeInHierarchy();
  std::unique_ptr<GameObject> owned = DetachObject(*object);
  Scene& persistent = PersistentScene();
  object->SetSceneRecursive(&persistent);
  persistent.roots_.push_back(std::move(owned));
  if (before != object->activeInHierarchy()) object->PropagateActivation(object->activeInHierarchy());
}

Component* World::FindObjectOfType(const TypeInfo& type, bool includeInactive) const {
  for (auto& scene : scenes_)
    for (auto& root : scene->roots_)
      if (Component* c = root->GetComponentInChildren(type, includeInactive)) return c;
  return nullptr;
}

std::vector<Component*> World::FindObjectsOfType(const TypeInfo& type, bool includeInactive) const {
  std::vector<Component*> found;
  for (auto& scene : scenes_)
    for (auto& root : scene->roots_) root->GetComponentsInChildren(type, includeInactive, found);
  return found;
}

namespace {

// Depth first from `object`, which the caller has found active (or need not be).
template <class Matches>
Component* FirstMatchIn(const GameObject& object, bool includeInactive, Matches& matches) {
  for (auto& c : object.components())
    if (matches(*c)) return c.get();
  for (auto& child : object.children())
    if (includeInactive || child->activeSelf())
      if (Component* c = FirstMatchIn(*child, includeInactive, matches)) return c;
  return nullptr;
}

}  // namespace

// Keeps one result for each pair of key and includeInactive, a miss included, and reuses it until
// the structure version changes. The predicate runs once per concrete class and its verdict is
// kept for good, so it must depend on the class alone, and a key must always come with the same
// predicate.
Component* World::FindFirstComponent(std::type_index key, bool includeInactive,
                                     bool (*matches)(const Component&)) const {
  auto kept = std::find_if(keptFinds_.begin(), keptFinds_.end(), [&](const KeptFind& k) {
    return k.key == key && k.includeInactive == includeInactive;
  });
  if (kept != keptFinds_.end() && kept->version == structureVersion_)
    return static_cast<Component*>(Object::Resolve(kept->found));
  auto verdicts = std::find_if(keptVerdicts_.begin(), keptVerdicts_.end(),
                               [&](const KeptVerdicts& v) { return v.key == key; });
  if (verdicts == keptVerdicts_.end()) verdicts = keptVerdicts_.insert(keptVerdicts_.end(), {key, {}});
  auto& byClass = verdicts->byClass;
  auto test = [&byClass, matches](const Component& c) {
    auto [it, fresh] = byClass.try_emplace(&typeid(c), false);
    if (fresh) it->second = matches(c);
    return it->second;
  };
  Component* found = nullptr;
  // Active objects are searched in all scenes before inactive ones are considered, so an active
  // match in the last scene wins over an inactive one in the first.
  for (const bool inactiveToo : {false, true}) {
    if (inactiveToo && !includeInactive) break;
    for (auto& scene : scenes_) {
      for (auto& root : scene->roots_) {
        if (!inactiveToo && !root->activeInHierarchy()) continue;
        if ((found = FirstMatchIn(*root, inactiveToo, test))) break;
      }
      if (found) break;
    }
    if (found) break;
  }
  const Handle handle = found ? found->GetHandle() : Handle{};
  if (kept != keptFinds_.end())
    *kept = {key, includeInactive, structureVersion_, handle};
  else
    keptFinds_.push_back({key, includeInactive, structureVersion_, handle});
  return found;
}

namespace {
constexpr std::string_view kUntagged = "Untagged";
}  // namespace

// Walks until it meets the first tagged object. A branch with only untagged objects leaves the tag
// version alone, so the kept lists of other tags stay valid.
void World::MarkTagsChangedIn(const GameObject& object) {
  auto tagged = [](auto& self, const GameObject& g) -> bool {
    if (g.tag != kUntagged) return true;
    for (auto& child : g.children())
      if (self(self, *child)) return true;
    return false;
  };
  if (tagged(tagged, object)) MarkTagsChanged();
}

// Keeps one list per tag in scene and hierarchy order and refills it only when its version is
// behind. A later call for the same tag may clear and refill the list, so do not hold the returned
// reference across changes to the world.
const std::vector<Handle>& World::TaggedObjects(std::string_view tag) const {
  KeptTag* kept = nullptr;
  for (KeptTag& k : keptTags_)
    if (k.tag == tag) kept = &k;
  if (!kept) {
    kept = &keptTags_.emplace_back();
    kept->tag = std::string(tag);
    kept->version = 0;
  }
  // Asked for untagged objects, any change counts.
  const uint64_t version = tag == kUntagged ? structureVersion_ : tagsVersion_;
  if (kept->version != version) {
    kept->version = version;
    kept->objects.clear();
    // Inactive branches are not walked: nothing in them is active in the hierarchy.
    auto look = [&](auto& self, const GameObject& g) -> void {
      if (g.tag == tag) kept->objects.push_back(g.GetHandle());
      for (auto& child : g.children())
        if (child->activeSelf()) self(self, *child);
    };
    for (auto& scene : scenes_)
      for (auto& root : scene->roots_)
        if (root->activeInHierarchy()) look(look, *root);
  }
  return kept->objects;
}

GameObject* World::FindWithTag(std::string_view tag) const {
  for (Handle h : TaggedObjects(tag))
    if (auto* g = dynamic_cast<GameObject*>(Object::Resolve(h))) return g;
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  for (Handle h : TaggedObjects(tag))
    if (auto* g = dynamic_cast<GameObject*>(Object::Resolve(h))) found.push_back(g);
  return found;
}

GameObject* World::FindByPath(std::string_view path) const {
  // Drops one leading slash, so a path such as "/Root/Child" from GameObject::Path can be passed
  // back in.
  if (path.starts_with('/')) path.remove_prefix(1);
  for (auto& scene : scenes_)
    if (GameObject* g = scene->Find(path)) return g;
  return nullptr;
}

// Hooks.

template <class Fn>
void World::Guarded(Component& where, const char* during, Fn&& fn) {
  // Exceptions derived from std::exception end here, NoneReferenceError among them, so one failing
  // hook does not stop the hooks after it.
  try {
    fn();
  } catch (const std::exception& e) {
    ReportError(&where, e.what(), during);
  }
}

void World::ReportError(const Component* where, std::string_view what, std::string_view during) {
  std::string place = where ? where->Describe() : std::string("a destroyed component");
  Log::Error(std::string(during) + " of " + place + ": " + std::string(what));
}

// A hook may deactivate the object or destroy components, so both are checked again before each
// one. The reference is tested first: if the object itself is gone, so are its components, and
// object is not read.
void World::ActivateComponents(GameObject& object) {
  std::vector<Ref<Component>> list(object.components_.begin(), object.components_.end());
  for (Ref<Component>& ref : list)
    if (Component* c = ref.Get(); c && object.activeInHierarchy()) ActivateComponent(*c);
}

// Awake runs once, on first activation, even for a disabled component; OnEnable runs only if it is
// enabled and its object active. Each flag is set before its hook, so a nested activation from
// inside the hook does not repeat it.
void World::ActivateComponent(Component& component) {
  Ref<Component> ref(&component);
  if (!component.created_) {
    component.created_ = true;
    Guarded(component, "Awake", [&component] { component.Awake(); });
  }
  // Everything is checked again because Awake may have destroyed, disabled or already activated
  // the component; the reference comes first, since the other tests read the component.
  if (!ref || component.live_ || !component.enabled_ || !component.owner_->activeInHierarchy()) return;
  component.live_ = true;
  MarkStructureChanged();
  if (ChangesFrameLists(component)) ++listsWanted_;
  Guarded(component, "OnEnable", [&component] { component.OnEnable(); });
}

// Only routines are stopped here; delayed calls in invokes_ stay pending.
void World::DeactivateComponents(GameObject& object) {
  std::vector<Ref<Component>> list(object.components_.begin(), object.components_.end());
  for (Ref<Component>& ref : list) {
    Component* c = ref.Get();
    if (!c) continue;
    // Routines end with their object's activation, whether the behaviour was enabled or not.
    routines_.StopAllOf(c->GetHandle());
    if (c->live_) DeactivateComponent(*c);
  }
}

void World::DeactivateComponent(Component& component) {
  if (!component.live_) return;
  component.live_ = false;
  MarkStructureChanged();
  if (ChangesFrameLists(component)) ++listsWanted_;
  Guarded(component, "OnDisable", [&component] { component.OnDisable(); });
}

// Finds the operation by name and argument count. The second lookup, by name alone, only words the
// message: it tells a wrong count from an unknown name. If the call throws, Guarded has logged it,
// ok stays false and error is normally empty. result is written even when the call fails, but not
// when no operation was found.
bool World::CallOperation(Component& target, std::string_view operation, const std::vector<Value>& arguments,
                          std::string_view context, Value* result) {
  const OperationInfo* op = target.Type().FindOperation(operation, static_cast<int>(arguments.size()));
  if (!op) {
    const OperationInfo* other = target.Type().FindOperation(operation);
    Log::Error(std::string(context) + ": " + target.Type().name + " has no operation " +
               std::string(operation) +
               (other ? " taking " + std::to_string(arguments.size()) + " arguments" : ""));
    return false;
  }
  Value out;
  std::string error;
  bool ok = false;
  Guarded(target, op->name.c_str(), [&] { ok = op->invoke(target, arguments, out, error); });
  if (!ok && !error.empty()) Log::Error(std::string(context) + ": " + op->name + ": " + error);
  if (result) *result = std::move(out);
  return ok;
}

// The frame.

void World::AddSystem(Phase phase, std::string name, std::function<void()> run) {
  // A system of the same name is replaced, and the new one goes to the end, so it runs after those
  // already in its phase.
  RemoveSystem(name);
  systems_.push_back(System{phase, std::move(name), std::move(run)});
}

void World::RemoveSystem(std::string_view name) {
  std::erase_if(systems_, [&](const System& s) { return s.name == name; });
}

void World::RunSystems(Phase phase) {
  for (size_t i = 0; i < systems_.size(); ++i)
    if (systems_[i].phase == phase) systems_[i].run();
}

void World::RebuildBehaviourList() {
  behaviourList_.clear();
  updateList_.clear();
  fixedUpdateList_.clear();
  lateUpdateList_.clear();
  startList_.clear();
  // Only active objects hold live components: inactive branches are not walked.
  auto add = [this](auto& self, const GameObject& g) -> void {
    for (auto& c : g.components()) {
      if (!c->live_ || !c->isBehaviour_) continue;
      auto* b = static_cast<Behaviour*>(c.get());
      // The class's hook set is asked for once and kept with a marker bit, so a behaviour with no
      // hooks is not asked again.
      if (!(b->hooks_ & Behaviour::kHooksKnown)) b->hooks_ = b->FrameHooks() | Behaviour::kHooksKnown;
      const Handle h = b->GetHandle();
      behaviourList_.push_back(h);
      if (b->hooks_ & kHookUpdate) updateList_.push_back(h);
      if (b->hooks_ & kHookFixedUpdate) fixedUpdateList_.push_back(h);
      if (b->hooks_ & kHookLateUpdate) lateUpdateList_.push_back(h);
      if (!b->started_) startList_.push_back(h);
    }
    for (auto& child : g.children())
      if (child->activeSelf()) self(self, *child);
  };
  for (auto& scene : scenes_)
    for (auto& root : scene->roots_)
      if (root->activeInHierarchy()) add(add, *root);
  listVersion_ = listsWanted_;
}

// A behaviour that has started and has no frame hook is in none of the lists a frame runs, so
// switching it on or off need not force a rebuild. One not yet started always counts, because of
// startList_.
bool World::ChangesFrameLists(Component& component) {
  if (!component.isBehaviour_) return false;
  auto& b = static_cast<Behaviour&>(component);
  if (!(b.hooks_ & Behaviour::kHooksKnown)) b.hooks_ = b.FrameHooks() | Behaviour::kHooksKnown;
  return !b.started_ || (b.hooks_ & ~Behaviour::kHooksKnown) != 0;
}

template <class Hook>
void World::RunBehaviours(const char* hookName, const std::vector<Handle>& listed, Hook hook) {
  // listed refers to one of the member lists, so a rebuild here refills it before it is copied
  // below.
  if (listVersion_ != listsWanted_) RebuildBehaviourList();
  // The list is a snapshot: objects made during the pass wait for the next frame, and anything
  // switched off or destroyed during it is skipped. A behaviour is in the list of a frame hook only
  // when its class overrides that hook.
  // Its storage is kept from pass to pass (a pass run from inside another makes its own).
  std::vector<Handle> list;
  list.swap(spareList_);
  list.assign(listed.begin(), listed.end());
  for (Handle h : list) {
    auto* b = static_cast<Behaviour*>(Object::Resolve(h));
    if (!b || !b->live_) continue;
    Guarded(*b, hookName, [&] { hook(*b); });
  }
  // The larger of the two buffers is kept for the next pass.
  if (list.capacity() >= spareList_.capacity()) spareList_.swap(list);
}

void World::RunStartPass() {
  if (listVersion_ == listsWanted_ && startList_.empty()) return;
  RunBehaviours("Start", startList_, [](Behaviour& b) {
    if (b.started_) return;
    // Set before the call, so a Start that throws is not tried again and the behaviour still gets
    // its updates.
    b.started_ = true;
    b.Start();
  });
  // Behaviours that went live during the pass come in with the lists made anew.
  if (listVersion_ == listsWanted_) startList_.clear();
}

// Advances the clocks, then runs Start, fixed steps, Update, routines, delayed calls, LateUpdate,
// rendering systems and the destroy queue, in that order. Objects queued for destruction therefore
// still exist while the frame is rendered, and are gone by the EndOfFrame systems.
void World::Frame(double realSeconds) {
  Clock& clock = Time::clock();
  ++clock.frameCount;
  clock.realTime += realSeconds;
  clock.unscaledDeltaTime = static_cast<float>(realSeconds);
  // The cap applies before the time scale: 0.5 real seconds with a maximum of 0.25 and a scale of
  // 2 give 0.5 game seconds. The real-time clock is not capped.
  double scaled = std::min<double>(realSeconds, clock.maximumDeltaTime) * clock.timeScale;
  clock.gameTime += scaled;

  RunSystems(Phase::BeforeFrame);
  RunStartPass();

  clock.accumulator += scaled;
  clock.inFixedStep = true;
  clock.deltaTime = clock.fixedDeltaTime;
  // With a step of 0.02 and 0.05 accumulated, two steps run and 0.01 carries over. With 0.5
  // accumulated, eight steps leave 0.34, which is then cut to 0.02. The tolerance lets a step run
  // when rounding leaves the sum a hair short.
  for (int step = 0; step < kMaxFixedStepsPerFrame && clock.accumulator + 1e-9 >= clock.fixedDeltaTime;
       ++step) {
    RunBehaviours("FixedUpdate", fixedUpdateList_, [](Behaviour& b) { b.FixedUpdate(); });
    RunSystems(Phase::FixedStep);
    clock.accumulator -= clock.fixedDeltaTime;
    clock.fixedTime += clock.fixedDeltaTime;
  }
  // A frame that owes more steps than the cap drops them instead of falling ever further behind.
  clock.accumulator = std::min<double>(clock.accumulator, clock.fixedDeltaTime);
  clock.inFixedStep = false;
  clock.deltaTime = static_cast<float>(scaled);

  // Behaviours that went live after this frame's Start pass are not started yet and are skipped
  // until the next frame. At a time scale of 0 updates still run, with deltaTime 0.
  RunBehaviours("Update", updateList_, [](Behaviour& b) {
    if (b.started_) b.Update();
  });
  routines_.Tick(clock);
  // A call whose owner has been destroyed is dropped quietly.
  invokes_.Tick(clock.gameTime, [this](Handle owner, const std::string& operation) {
    if (auto* c = static_cast<Component*>(Object::Resolve(owner))) CallOperation(*c, operation, {}, "Invoke");
  });
  RunBehaviours("LateUpdate", lateUpdateList_, [](Behaviour& b) {
    if (b.started_) b.LateUpdate();
  });
  RunSystems(Phase::AfterUpdate);
  RunSystems(Phase::Render);
  ProcessDestroyQueue();
  RunSystems(Phase::EndOfFrame);
}

void World::NotifyAppPaused(bool paused) {
  RebuildBehaviourList();  // every live behaviour, the ones the frame lists need not follow too
  RunBehaviours("OnApplicationPause", behaviourList_,
                [paused](Behaviour& b) { b.OnApplicationPause(paused); });
}

void World::NotifyAppQuitting() {
  // Rebuilt even if the versions match, because behaviours without frame hooks can come and go
  // without marking the lists as out of date.
  RebuildBehaviourList();
  RunBehaviours("OnApplicationQuit", behaviourList_, [](Behaviour& b) { b.OnApplicationQuit(); });
}

}  // namespace tps
