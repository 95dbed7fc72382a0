#pragma once

namespace tps {

/// The level placement manager as pick-ups reach it (implemented by `LevelPlacemenetManager`).
/// Found with `FindObjectImplementing<LevelPlacementLink>()`.
class LevelPlacementLink {
 public:
  /// From now on level `levelID` is won by reaching its kill total.
  virtual void SetKIllBAseInLevel(int levelID) = 0;

 protected:
  ~LevelPlacementLink() = default;
};

}  // namespace tps
