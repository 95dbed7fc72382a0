#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"

namespace tps {

class Health;

/// The objects bots may fight, by tag. A whole-world look-up by tag walks every object, so the lists
/// are kept for the frame: forty bots thinking in the same frame walk the world once per tag.
class AITargets {
 public:
  /// The active objects with `tag` in the current world, as they were at the first ask this frame.
  static const std::vector<GameObjectRef>& WithTag(const std::string& tag);
  /// Forgets the lists (a new fighter or world appeared mid-frame).
  static void Forget();
  /// The health of a target: on it, a parent or (for a tagged root) a child.
  static Health* HealthOf(GameObject& object);
  /// The nearest living foe of `self` with one of `tags` within `range`, or null. Tags in their listed
  /// order, objects in scene order: the same choice on every run. `current` wins ties within 2 m, so two
  /// foes at about the same distance do not make a fighter dither.
  static GameObject* Nearest(GameObject& self, const std::vector<std::string>& tags, float range,
                             const GameObject* current);
};

}  // namespace tps
