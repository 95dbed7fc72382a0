#pragma once
#include <cstdint>

#include <glm/vec3.hpp>

#include "kit/AICover.h"

namespace tps {

class GameObject;

/// How a fighter uses cover; each difficulty (and each AI player skill) has one.
struct AICoverStyle {
  /// Chance (0..1) that a fight is taken from cover when some is near.
  float use = 0.f;
  /// Seconds it stays down between looks, then stands out and shoots.
  float hideTime = 1.5f;
  float peekTime = 1.5f;
  /// Below this share of its health it falls back to cover farther from the foe (0: never).
  float fallBackAt = 0.f;
  /// It goes round a foe that has hidden for `flankAfter` seconds.
  bool flanks = false;
  float flankAfter = 3.f;
  /// Seconds a foe must have hidden before it gets a grenade (when the fighter carries any; 0: never).
  float grenadeAfter = 0.f;
};

/// One fighter's use of cover, frame by frame: it finds a spot when a fight starts (AICover), runs to
/// it, and there hides and peeks out by turns; hurt below its style's share it falls back once to a
/// spot farther off; when the foe has hidden for a while it goes round to the foe's side. The caller
/// walks to `Order::goal` while the order is active and fights as usual whenever it sees its foe, so
/// it shoots while it peeks and not while it hides.
class AICoverTactics {
 public:
  enum class Step { None = 0, ToCover = 1, Hide = 2, Peek = 3, Flank = 4 };

  struct Situation {
    bool hasFoe = false;
    glm::vec3 here{0.f};
    glm::vec3 foe{0.f};
    bool sees = false;
    /// Game seconds since the foe was last seen; where that was.
    double sinceSeen = 1e9;
    glm::vec3 lastSeenAt{0.f};
    float healthShare = 1.f;
    /// The distances the fighter likes to fight at.
    float nearest = 5.f;
    float farthest = 15.f;
    const GameObject* self = nullptr;
  };
  struct Order {
    bool active = false;
    glm::vec3 goal{0.f};
    /// Down behind cover: a good moment to reload.
    bool hiding = false;
  };

  Order Update(float deltaTime, const Situation& now, const AICoverStyle& style);
  /// Back to fighting in the open (a respawn, a new life).
  void Reset();

  Step step() const { return step_; }
  const AICoverSpot& spot() const { return spot_; }
  int coversTaken() const { return covers_; }
  int peeks() const { return peeks_; }
  int fallBacks() const { return fallBacks_; }
  int flanks() const { return flanks_; }

 private:
  bool TakeCover(const Situation& now, bool away, float reach);
  bool StartFlank(const Situation& now);
  float Roll(const glm::vec3& here);

  Step step_ = Step::None;
  AICoverSpot spot_;
  glm::vec3 flankGoal_{0.f};
  float clock_ = 0.f;
  float searchCooldown_ = 0.f;
  float flankCooldown_ = 0.f;
  float checkClock_ = 0.f;
  int blindPeeks_ = 0;
  bool sawThisPeek_ = false;
  bool fellBack_ = false;
  int covers_ = 0;
  int peeks_ = 0;
  int fallBacks_ = 0;
  int flanks_ = 0;
  uint32_t rollState_ = 0;
};

}  // namespace tps
