#pragma once
#include <functional>
#include <vector>

#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class GrenadeCountDisplay;

/// A character's grenades: how many it carries (up to a maximum) and the throw. The count display
/// hears of the counts before the first frame and on every change.
class GrenadeThrower : public Behaviour {
  TPS_TYPE(GrenadeThrower)
 public:
  int count = 3;
  int maxCount = 3;
  /// Copied for each throw (a Grenade is added when it has none); none: a bare grenade object.
  GameObjectRef grenadeTemplate;
  /// Where grenades leave the hand and, with its forward, the way they go; none: this object.
  GameObjectRef throwPoint;
  /// Metres per second, and how much of that is added upwards.
  float throwSpeed = 12;
  float throwLift = 0.35f;
  float fuseTime = 2.5f;
  float radius = 5;
  int damage = 150;
  float force = 0;
  GameObjectRef explosionEffect;
  int shootByID = 0;
  int shooterID = 0;
  Ref<GrenadeCountDisplay> display;

  /// Throws one from the throw point; null (nothing thrown) when none are left.
  GameObject* Throw();
  /// Throws one from `origin` along `direction` (before the lift is added).
  GameObject* ThrowFrom(const glm::vec3& origin, const glm::vec3& direction);
  /// Throws one from `origin` with the launch `velocity` as it is (an aimed lob: the AI's arcs).
  GameObject* Lob(const glm::vec3& origin, const glm::vec3& velocity);
  /// Sets the count (cut to 0..maxCount); the display hears of a change.
  void SetCount(int value);
  void AddGrenades(int amount) { SetCount(count + amount); }

  void AddCountListener(std::function<void(int current, int maximum)> listener) {
    countListeners_.push_back(std::move(listener));
  }

  void Start() override;
  bool ThrowOperation() { return Throw() != nullptr; }

 private:
  void Announce();
  std::vector<std::function<void(int, int)>> countListeners_;
};

}  // namespace tps
