#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/AnimationEvent.h"
#include "platform/animation/BoneRig.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace tps {

/// What Animator and LegacyAnimation share: the bones they pose, their place in the animation system's
/// list while they are live, and the warnings they give once.
class AnimationPlayer : public Component {
  TPS_TYPE(AnimationPlayer)
 public:
  ~AnimationPlayer() override;

  /// One frame of the animation system: time passes, the pose is written, and the events passed are
  /// appended for the system to send.
  virtual void Advance(std::vector<FiredEvent>& fired) = 0;

  /// Finds the bones again (after the model's parts were replaced); the old ones go back to rest first.
  void Rebind();
  /// The bones, bound on the first frame this player poses.
  const BoneRig& rig() const { return rig_; }

  /// An event found no component with its operation: one error per operation name.
  void WarnNoReceiver(const FiredEvent& fired);
  /// Where the clips' events go: this object (none, the default) or another, so a clip that moves a
  /// screen's picture can call the screen's operations.
  GameObjectRef eventReceiver;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  /// Writes the pose on the bones, binding them first if needed.
  void ApplyPose(const Pose& pose);
  /// The rig's shape, binding the bones first if needed.
  const RigShape& Shape();
  /// Puts the posed bones back to rest.
  void RestorePose() { rig_.RestoreRest(); }
  /// True the first time it is asked with `key`, so a repeated problem is reported once.
  bool FirstTime(std::string_view key);

 private:
  void EnsureBound();

  BoneRig rig_;
  std::vector<std::string> reported_;
};

}  // namespace tps
