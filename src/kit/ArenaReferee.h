#pragma once
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

class AIShooter;
class Health;

/// Keeps an arena fight going: it counts each death as a kill for the other side, takes the dead off
/// the field after `removeDelay` and brings them back at their spawn after `respawnDelay`, with full
/// health and a full magazine. It also sums the bots' living time and their stuck time.
class ArenaReferee : public Behaviour {
  TPS_TYPE(ArenaReferee)
 public:
  /// Scaled seconds from a death to the respawn; negative: the dead stay dead.
  float respawnDelay = 4.f;
  float removeDelay = 1.5f;

  /// Fights for `team` (0 or 1) and comes back at where it stands now.
  void Add(GameObject& fighter, int team);

  /// Kills scored by a side (deaths of the other side).
  int kills(int team) const;
  int deaths(int team) const;
  int alive(int team) const;
  int fighterCount() const { return static_cast<int>(fighters_.size()); }
  GameObject* fighter(int index) const { return fighters_[static_cast<size_t>(index)].object.Get(); }
  int teamOf(int index) const { return fighters_[static_cast<size_t>(index)].team; }
  /// Seconds the bots (AIShooter) were alive on the field, summed over bots.
  double botSeconds() const { return botSeconds_; }
  /// Seconds the bots spent stuck, summed over bots.
  double stuckSeconds() const;

  void Update() override;

 private:
  struct Fighter {
    GameObjectRef object;
    Ref<Health> health;
    Ref<AIShooter> bot;
    int team = 0;
    glm::vec3 spawn{0.f};
    glm::quat facing{1.f, 0.f, 0.f, 0.f};
    double diedAt = -1;
    bool removed = false;
  };
  void Respawn(Fighter& fighter);

  std::vector<Fighter> fighters_;
  int deaths_[2] = {0, 0};
  double botSeconds_ = 0;
};

}  // namespace tps
