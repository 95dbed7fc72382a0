#pragma once
#include <glm/vec3.hpp>

namespace tps {

class GameObject;

/// A place to fight from behind something: `hide` is on the navigation mesh against an obstacle that
/// stands between it and the threat; `peek` is a step to the side from which the threat can be seen.
struct AICoverSpot {
  glm::vec3 hide{0.f};
  glm::vec3 peek{0.f};
};

/// Finds cover from the navigation mesh and the level geometry. The mesh stops short of every solid
/// thing: points round the bot are moved onto it, and one counts when a short walk from it toward the
/// threat ends at once (something stands on the threat's side); the best few are checked with one
/// physics ray each from the threat's eye, which must be stopped by still geometry just in front of
/// the spot, and a spot counts only when its step aside shows the foe (a ray or two more). The mesh
/// queries are cheap; at most `kMostRays` spots are checked with rays per search.
class AICover {
 public:
  struct Query {
    glm::vec3 from{0.f};    // the bot's feet
    glm::vec3 threat{0.f};  // the foe's feet
    /// Distances from the threat the spot should keep to.
    float nearest = 5.f;
    float farthest = 20.f;
    /// Metres the bot looks around for cover.
    float reach = 8.f;
    /// Ways looked along, evenly round, and metres between the points tried along each.
    int directions = 12;
    float step = 2.5f;
    /// Only spots farther from the threat than the bot is now (falling back).
    bool away = false;
    /// The bot itself (its own colliders never count as cover); may be null.
    const GameObject* self = nullptr;
  };

  static constexpr int kMostRays = 3;

  /// The best spot for the query, true when one was found.
  static bool Find(const Query& query, AICoverSpot& spot);
  /// True when still geometry stands within `margin` metres in front of `point` (chest height) as seen
  /// from the threat's eye.
  static bool Shielded(const glm::vec3& threatEye, const glm::vec3& point, float margin,
                       const GameObject* self);
};

}  // namespace tps
