#pragma once
#include <vector>

#include "core/links/LevelPlacementLink.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

/// The solo placement data of one environment: activates the level chosen in the menu, knows every
/// level's enemy total and which levels are won by killing them all, and opens the mission-complete
/// screen 7 real seconds after the last kill of such a level.
class LevelPlacemenetManager : public Behaviour, public LevelPlacementLink {
  TPS_TYPE(LevelPlacemenetManager)
 public:
  static Ref<LevelPlacemenetManager> Instance;

  std::vector<GameObjectRef> levels;
  std::vector<int> EnemiesInLevel;
  /// Flags as ints (0/1): lists of flags are lists of ints in our data.
  std::vector<int> isKillBAse;
  int SelectedLevelID = 0;
  int enemyInSelectedLevel = 0;
  bool isCompleted = false;

  void Awake() override;
  void Update() override;

  void SetKIllBAseInLevel(int levelID) override;
  bool IsKillBase(int levelID) const;
};

}  // namespace tps
