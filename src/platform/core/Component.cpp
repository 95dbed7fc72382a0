/*
 * Keeps a component's enabled flag and tells the World when a change to it makes the component
 * live or not. Members that reach through owner_ need a component attached to a game object.
 */
#include "platform/core/Component.h"

#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/reflect/Reflect.h"

namespace tps {

TPS_REFLECT_ROOT(Component) {}

Transform& Component::transform() const { return owner_->transform; }

std::string Component::Describe() const { return owner_->Path() + " (" + Type().name + ")"; }

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  // Stored before the World is called, so hooks that run from there read the new value.
  enabled_ = enabled;
  World& world = World::Current();
  world.MarkStructureChanged();
  // On an inactive object only the flag changes; it takes effect when the object is activated.
  if (!owner_->activeInHierarchy()) return;
  if (enabled)
    world.ActivateComponent(*this);
  else
    world.DeactivateComponent(*this);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

}  // namespace tps
