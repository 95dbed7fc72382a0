#pragma once
#include <glm/vec3.hpp>

namespace tps {

/// Notices a character that wants to get somewhere and does not: while it has a goal it must come
/// `progressDistance` nearer to the goal, or move that far from where it stood, within `patience`
/// seconds. A spell without progress that outlasts the patience counts as stuck time, all of it.
class AIStuckWatch {
 public:
  float patience = 2.f;
  float progressDistance = 0.75f;

  /// One frame: `wantsToMove` says it has a goal it has not reached. True each time another `patience`
  /// seconds pass without progress (the character should plan again or pick another spot).
  bool Update(float deltaTime, const glm::vec3& position, const glm::vec3& goal, bool wantsToMove);

  /// A spot 3 to 6 m from `here` that can be walked to (random, from the game's source); false when six
  /// tries found none.
  static bool FindDetour(const glm::vec3& here, glm::vec3& spot);

  /// Seconds of the spells that outlasted the patience, summed.
  double stuckSeconds() const { return stuckSeconds_; }
  /// Times the patience ran out.
  int stuckCount() const { return stuckCount_; }
  /// Seconds of the current spell without progress.
  float waiting() const { return waiting_; }

 private:
  void Start(const glm::vec3& position, const glm::vec3& goal);

  bool watching_ = false;
  glm::vec3 anchor_{0.f};
  glm::vec3 goal_{0.f};
  float bestDistance_ = 0.f;
  float waiting_ = 0.f;
  float nextTrip_ = 0.f;
  double stuckSeconds_ = 0;
  int stuckCount_ = 0;
};

}  // namespace tps
