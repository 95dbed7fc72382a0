#pragma once

namespace tps {

/// The team match controller as the fighters of a match reach it (implemented by `DTMManagerScript`).
/// Found with `FindObjectImplementing<MatchControllerLink>()`; a solo mission has none. Add here what
/// the match's other behaviours need from it.
class MatchControllerLink {
 public:
  /// The opposing bot at `companionID` of team B's roster is gone: spawn it again.
  virtual void SpawnTeamBCompanion(int companionID) = 0;

 protected:
  ~MatchControllerLink() = default;
};

}  // namespace tps
