#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/time/InvokeScheduler.h"
#include "platform/time/RoutineScheduler.h"

namespace tps {

class Behaviour;

/// The running game: its loaded scenes, the template store, the frame loop and the schedulers.
/// One world is current at a time; game code reaches it through the free functions below.
class World {
 public:
  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  static World& Current();
  static World* CurrentOrNull();

  // Scenes. The persistent scene comes first and holds the objects that survive scene loads.
  Scene& PersistentScene() { return *scenes_.front(); }
  /// Objects that are only copied, never run: templates loaded by name, and scene-held originals.
  Scene& TemplateScene() { return *templates_; }
  const std::vector<std::unique_ptr<Scene>>& Scenes() const { return scenes_; }
  Scene* ActiveScene() const { return activeScene_; }
  void SetActiveScene(Scene& scene) { activeScene_ = &scene; }
  /// A new, not yet running scene to fill; StartScene runs it.
  Scene& AddScene(std::string name, int buildIndex);
  /// Runs the created and activated hooks of the scene's active objects, in file order.
  void StartScene(Scene& scene);
  /// Destroys the scene's objects (with their hooks) and removes it.
  void UnloadScene(Scene& scene);
  /// Unloads every scene but the persistent one.
  void UnloadAllScenes();

  // Objects.
  /// A new empty, active object under `parent`, or at the root of the active scene.
  GameObject* CreateGameObject(std::string name, GameObject* parent = nullptr);
  /// A root object of `scene` that is not running yet (for scene loading).
  GameObject* CreateRootIn(Scene& scene, std::string name);
  /// A deep copy of `original`: objects, components and field values, with references into the copied
  /// tree pointed at the copy. An active copy runs its created and activated hooks before this returns.
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                          GameObject* parent = nullptr);
  /// Destroys at the end of this frame, or after `delay` scaled seconds.
  void Destroy(GameObject* object, double delay = 0);
  void Destroy(Component* component, double delay = 0);
  /// Destroys at once, running the deactivated and destroyed hooks.
  void DestroyImmediate(GameObject* object);
  void DestroyImmediate(Component* component);
  /// Moves a root object into the persistent scene.
  void DontDestroyOnLoad(GameObject* object);

  // Look-ups, in scene order (persistent scene first), depth first.
  Component* FindObjectOfType(const TypeInfo& type, bool includeInactive = false) const;
  std::vector<Component*> FindObjectsOfType(const TypeInfo& type, bool includeInactive = false) const;
  /// The first active object with the tag.
  /// The first active object with `tag`, in scene order. Tags are set before an object starts (scene
  /// files, copies); one written later counts once the structure changes (the console marks it so).
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag) const;
  /// "/Root/Child" in the loaded scenes, active or not.
  GameObject* FindByPath(std::string_view path) const;
  /// The first component `matches` accepts, in scene order among active objects, then (when asked)
  /// among inactive ones; null when none does. The answer is kept under `key` until an object or
  /// component is added, removed, moved or switched on or off, so asking again in a quiet frame costs a
  /// comparison. `matches` must answer by the component's class alone (a cast): its answers are kept
  /// for each class under `key`.
  Component* FindFirstComponent(std::type_index key, bool includeInactive,
                                bool (*matches)(const Component&)) const;

  // The frame.
  /// Runs one frame of `realSeconds` of real time.
  void Frame(double realSeconds);
  /// Systems of the backends, run at their place in the frame.
  enum class Phase { BeforeFrame, FixedStep, AfterUpdate, Render, EndOfFrame };
  void AddSystem(Phase phase, std::string name, std::function<void()> run);
  void RemoveSystem(std::string_view name);
  /// Runs the app-paused hooks (and the store's save, through its end-of-frame system).
  void NotifyAppPaused(bool paused);
  /// Runs the app-quitting hooks (a clean quit, before the scenes are unloaded).
  void NotifyAppQuitting();

  RoutineScheduler& Routines() { return routines_; }
  InvokeScheduler& Invokes() { return invokes_; }

  /// Calls an operation by name through reflection. Unknown names and bad arguments are logged with
  /// `context` and return false.
  bool CallOperation(Component& target, std::string_view operation, const std::vector<Value>& arguments,
                     std::string_view context, Value* result = nullptr);
  /// Logs an error that game code raised inside a hook, routine or call, with where it happened.
  void ReportError(const Component* where, std::string_view what, std::string_view during);

  // Used by GameObject and Component to keep hooks in order.
  void ActivateComponents(GameObject& object);
  void DeactivateComponents(GameObject& object);
  void ActivateComponent(Component& component);
  void DeactivateComponent(Component& component);
  void MarkStructureChanged() { structureVersion_ = ++structureCounter_; }
  /// Changes whenever objects come or go, turn on or off, change parent or gain or lose components;
  /// no two worlds of a run share a version.
  uint64_t structureVersion() const { return structureVersion_; }
  /// Objects with a tag may have come, gone, turned on or off or moved in the tree: the kept lists of
  /// tagged objects are made again. Only `object`'s branch changed: only when a tag is in it.
  void MarkTagsChanged() { ++tagsVersion_; }
  void MarkTagsChangedIn(const GameObject& object);
  std::unique_ptr<GameObject> DetachObject(GameObject& object);

  struct CopyMap;

 private:
  static std::unique_ptr<GameObject> CopyTree(const GameObject& original, CopyMap& map);
  GameObject* InstantiatePlaced(const GameObject& original, GameObject* parent, const glm::vec3* position,
                                const glm::quat* rotation);
  void RunStartPass();
  template <class Hook>
  void RunBehaviours(const char* hookName, const std::vector<Handle>& listed, Hook hook);
  void RebuildBehaviourList();
  static bool ChangesFrameLists(Component& component);
  void DestroyNow(GameObject& object);
  void DestroyComponentNow(Component& component);
  void ProcessDestroyQueue();
  void RunSystems(Phase phase);
  template <class Fn>
  void Guarded(Component& where, const char* during, Fn&& fn);

  struct System {
    Phase phase;
    std::string name;
    std::function<void()> run;
  };
  struct PendingDestroy {
    Handle target;
    double due;  // scaled time
  };

  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> templates_;
  Scene* activeScene_ = nullptr;
  RoutineScheduler routines_;
  InvokeScheduler invokes_;
  std::vector<System> systems_;
  std::vector<PendingDestroy> destroyQueue_;
  // The live behaviours in scene order, all of them and those of each frame hook; and the ones not
  // started yet when the lists were made.
  std::vector<Handle> behaviourList_;
  std::vector<Handle> updateList_;
  std::vector<Handle> fixedUpdateList_;
  std::vector<Handle> lateUpdateList_;
  std::vector<Handle> startList_;
  std::vector<Handle> spareList_;
  static inline uint64_t structureCounter_ = 0;
  uint64_t structureVersion_ = ++structureCounter_;
  // The lists are made again only when a change can alter them: a behaviour with a frame hook, or one
  // yet to start, going live or not, or objects leaving their place. A started behaviour without frame
  // hooks (most widgets) turning on or off leaves them as they are.
  uint64_t listsWanted_ = 1;
  uint64_t tagsVersion_ = 1;
  uint64_t listVersion_ = 0;
  struct KeptFind {
    std::type_index key;
    bool includeInactive;
    uint64_t version;
    Handle found;
  };
  mutable std::vector<KeptFind> keptFinds_;
  // What a find's test answered for each class of component (a cast's answer depends on the class
  // alone), so the walk after a structure change needs no cast per component.
  struct KeptVerdicts {
    std::type_index key;
    std::unordered_map<const std::type_info*, bool> byClass;
  };
  mutable std::vector<KeptVerdicts> keptVerdicts_;
  // The active objects of a tag as of a structure version: bots and HUDs ask every frame, and a walk
  // of a whole environment scene per ask is most of a frame's cost.
  struct KeptTag {
    std::string tag;
    uint64_t version;
    std::vector<Handle> objects;
  };
  mutable std::vector<KeptTag> keptTags_;
  const std::vector<Handle>& TaggedObjects(std::string_view tag) const;
  World* previous_ = nullptr;
};

// The game's way in: free functions on the current world.
inline GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr) {
  return World::Current().Instantiate(original, parent);
}
inline GameObject* Instantiate(const GameObject& original, const glm::vec3& position,
                               const glm::quat& rotation, GameObject* parent = nullptr) {
  return World::Current().Instantiate(original, position, rotation, parent);
}
inline void Destroy(GameObject* object, double delay = 0) {
  World::Current().Destroy(object, delay);
}
inline void Destroy(Component* component, double delay = 0) {
  World::Current().Destroy(component, delay);
}
inline void DontDestroyOnLoad(GameObject* object) {
  World::Current().DontDestroyOnLoad(object);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
  return static_cast<T*>(World::Current().FindObjectOfType(T::StaticType(), includeInactive));
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  std::vector<T*> typed;
  for (Component* c : World::Current().FindObjectsOfType(T::StaticType(), includeInactive))
    typed.push_back(static_cast<T*>(c));
  return typed;
}
/// The first component that implements the interface `I`, searched in scene order among active objects,
/// then (unless `includeInactive` is false) among inactive ones; null when none does. Subsystems find
/// each other's small typed contracts this way, so neither side includes the other.
template <class I>
I* FindObjectImplementing(bool includeInactive = true) {
  World* world = World::CurrentOrNull();
  if (!world) return nullptr;
  Component* found = world->FindFirstComponent(
      typeid(I), includeInactive, [](const Component& c) { return dynamic_cast<const I*>(&c) != nullptr; });
  return dynamic_cast<I*>(found);
}
/// The first component of `object` or its children, active or not, that implements `I`; null when none.
template <class I>
I* FindImplementingIn(const GameObject& object) {
  std::vector<Component*> all;
  object.GetComponentsInChildren(Component::StaticType(), true, all);
  for (Component* c : all)
    if (auto* found = dynamic_cast<I*>(c)) return found;
  return nullptr;
}
inline GameObject* FindWithTag(std::string_view tag) {
  return World::Current().FindWithTag(tag);
}

}  // namespace tps
