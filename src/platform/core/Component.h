#pragma once
#include <string>

#include "platform/core/Object.h"
#include "platform/reflect/TypeInfo.h"

namespace tps {

class GameObject;
class Transform;

/// Something attached to a game object. Every concrete component type has a reflection table.
class Component : public Object {
 public:
  static const TypeInfo& StaticType();
  virtual const TypeInfo& Type() const { return StaticType(); }
  /// The frame hooks (the kHook bits) this component's class overrides; see TPS_TYPE.
  virtual uint8_t FrameHooks() const { return kAllFrameHooks; }
  GameObject& gameObject() const { return *owner_; }
  /// False for a component made on its own and never attached (the scene writer's defaults).
  bool HasGameObject() const { return owner_ != nullptr; }
  Transform& transform() const;
  /// "Object/Component" for messages.
  std::string Describe() const;

  /// Disabled components get no frame hooks (for behaviours) or take no part (colliders, sources).
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;

  /// Lifecycle hooks every component may use. Created runs once, at the first activation of the object
  /// (enabled or not); activated/deactivated follow the live state (active in the hierarchy and enabled);
  /// destroyed runs once for a component that was created.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Behaviour;
  friend class GameObject;
  friend class World;
  GameObject* owner_ = nullptr;
  bool isBehaviour_ = false;  // set by Behaviour, so the frame's lists need no cast
  bool enabled_ = true;
  bool live_ = false;     // between the activated and deactivated hooks
  bool created_ = false;  // the created hook has run
};

}  // namespace tps
