#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace tps {

/// The mission's slow motion: scene events drop the time scale, and every frame it eases back to full
/// speed over `slowDownLength` real seconds unless a stopping screen is up, the player is gone, or the
/// scale is below its own slow motion (set by a screen that stopped the game).
class TimeManagerScript : public Behaviour {
  TPS_TYPE(TimeManagerScript)
 public:
  static Ref<TimeManagerScript> Instance;

  /// The in-mission screens manager; its `isGamePause` holds the easing.
  Ref<Component> UIM;
  GameObjectRef player;
  float slowDownFactor = 0.05f;
  float slowDownLength = 2.f;
  bool isTime = false;

  void Awake() override;
  void Update() override;

  void DoSlowMotion();
  void StopTime();
  void StartTime();

 private:
  bool ScreensPaused() const;
  /// The fixed step follows the time scale, so physics keeps its real-time rate while slowed.
  void FollowTimeScale();

  float normalFixedStep_ = 0.f;
};

}  // namespace tps
