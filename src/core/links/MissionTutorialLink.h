#pragma once

namespace tps {

/// The mission tutorial as the in-mission weapon shop reaches it (implemented by
/// `TutorialHandlerScript`). Found among active objects with
/// `FindObjectImplementing<MissionTutorialLink>(false)`: a finished (inactive) tutorial is not told again.
class MissionTutorialLink {
 public:
  /// The player has equipped a weapon or left the shop: the tutorial's last step.
  virtual void TriggerMissionTutorialComplete() = 0;

 protected:
  ~MissionTutorialLink() = default;
};

}  // namespace tps
