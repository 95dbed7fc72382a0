#pragma once
#include <vector>

#include <glm/vec3.hpp>

class dtCrowd;

namespace tps {

/// A polygon of the navigation mesh, as Detour numbers it (its `dtPolyRef`); declared here so that the
/// agent's header, which game code includes, does not bring in Detour's.
using NavPolyRef = unsigned int;

/// The path of an agent that holds its place (stopped with a path), kept aside while its crowd slot
/// has no move target: DetourCrowd then skips the slot's corner search, visibility shortcuts and path
/// checks every step, yet still moves it out of others' way. Resuming gives the slot its path back.
class NavHeldPath {
 public:
  bool held() const { return held_; }
  /// Takes the move target of `slot`, which must be following a valid path, keeping the path.
  void Hold(dtCrowd& crowd, int slot);
  /// Gives `slot` its path back from the polygon it stands on now; false when that polygon is not on
  /// the path (it was pushed off it), and the caller asks for the way afresh.
  bool Resume(dtCrowd& crowd, int slot);
  /// Forgets the held path: the slot has a new target, none, or is gone.
  void Drop() { held_ = false; }

 private:
  std::vector<NavPolyRef> path_;
  glm::vec3 pathEnd_{0.f};
  glm::vec3 target_{0.f};
  NavPolyRef targetRef_ = 0;
  bool partial_ = false;
  bool held_ = false;
};

}  // namespace tps
