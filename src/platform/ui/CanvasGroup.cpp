/*
 * Walks from an object up through its parents and folds the enabled groups it meets into one alpha
 * and two switches.
 */
#include "platform/ui/CanvasGroup.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/reflect/Reflect.h"
#include "platform/ui/UiBehaviour.h"

namespace tps {

TPS_REFLECT(CanvasGroup, Behaviour) {
  type.Field("alpha", &CanvasGroup::alpha);
  type.Field("interactable", &CanvasGroup::interactable);
  type.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
  type.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}

CanvasGroup::Effect CanvasGroup::Above(const GameObject& object) {
  Effect effect;
  for (const GameObject* o = &object; o; o = o->parent()) {
    for (const auto& c : o->components()) {
      auto* group = UiCast<CanvasGroup>(c.get());
      if (!group || !group->enabled()) continue;
      effect.alpha *= std::clamp(group->alpha, 0.f, 1.f);
      effect.interactable = effect.interactable && group->interactable;
      effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts;
      // Checked after the group's own values are applied. A 0.5 group below another 0.5 group
      // gives 0.25, or 0.5 if the lower one ignores its parents.
      if (group->ignoreParentGroups) return effect;
    }
  }
  return effect;
}

}  // namespace tps
