#pragma once
// Puts islands of moving bodies to sleep once they have stopped moving. Internal to the physics folder.
#include <memory>
#include <utility>
#include <vector>

namespace tps {

struct BodyRecord;

/// Bullet lets a body sleep when its speed stays under a threshold for a while; the solver's
/// trembling between touching, jointed parts (a fallen ragdoll's head against its arm) keeps some
/// step's speed above it long after the body lies still. This watch looks at where a body is instead:
/// an island whose every body has stayed within a couple of centimetres of one pose for
/// a third of a second goes to sleep. A body let go and not yet on its way (a ragdoll standing, about to
/// topple) waits out its hold after letting go first, so it never freezes where it was let go.
class RestWatch {
 public:
  /// Called after each step, once the bodies' poses have been read back.
  void AfterStep(std::vector<std::unique_ptr<BodyRecord>>& bodies, float seconds);

  /// A body just let go: it starts its watch where it is.
  static void LetGo(BodyRecord& body);

 private:
  // Island tag and whether every body in it is still.
  std::vector<std::pair<int, bool>> islands_;
};

}  // namespace tps
