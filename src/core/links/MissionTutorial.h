#pragma once

namespace tps {

/// The mission tutorial of a training level, as the in-mission weapon shop sees it: equipping a weapon
/// or closing the shop's screens while a tutorial runs ends it.
class MissionTutorial {
 public:
  virtual void TriggerMissionTutorialComplete() = 0;
  /// False once the tutorial has ended and put itself away.
  virtual bool IsTutorialRunning() const = 0;

 protected:
  ~MissionTutorial() = default;
};

}  // namespace tps
